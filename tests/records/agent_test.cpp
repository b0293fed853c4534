/*
 * Checks the agent configuration and server address records, which are views over a unit: getters
 * read from it and setters change it in place. Each test builds a record from text notation, calls
 * accessors and compares the value or the whole unit. Errors are thrown when no handler is given;
 * a handler that returns lets the getter go on with a default.
 */
#include "por/model/errors.h"
#include "records/agent/configuration.h"
#include "tests/records/fixtures.h"
#include "tests/support/errors.h"
#include "tests/support/mock_error_handler.h"

namespace Msp::Agent::Dto {
namespace {

using namespace Testing;
using Common::Credentials;

TEST(AgentConfiguration, ReadsItsIdAndItsCredentials) {
  const auto stored = RecordOf<Configuration>("{AgentID: 'агент', Authentication: {UserName: 'u', Password: 'p'}}");
  EXPECT_EQ(stored.GetAgentID(), "агент");
  EXPECT_EQ(stored.GetAuthentication(), (Credentials{u"u", u"p"}));

  // A record made from a factory alone has default properties, which read as empty values.
  const Configuration fresh(&Factory());
  EXPECT_EQ(fresh.GetAgentID(), "");
  EXPECT_EQ(fresh.GetAuthentication(), Credentials());
}

TEST(AgentConfiguration, UnreadableValuesGoToTheHandlerAndNothingOfThemIsReturned) {
  // AgentID is a number where text is expected, and the credentials lack their password.
  constexpr std::string_view Damaged = "{AgentID: 5, Authentication: {UserName: 'u'}}";
  // The getter wraps the cause: Missing outside, TypeMismatch inside.
  EXPECT_EQ(CodesOf(ErrorThrownBy([&] { return RecordOf<Configuration>(Damaged).GetAgentID(); })),
            Codes({Por::Errors::Missing, Por::Errors::TypeMismatch}));

  const testing::StrictMock<MockErrorHandler> handler;
  EXPECT_CALL(handler, PropertyProcessingError(Por::NameKey("Authentication"), testing::_));
  // The user name could be read, but half-read credentials are not handed out.
  EXPECT_EQ(RecordOf<Configuration>(Damaged, &handler).GetAuthentication(), Credentials());
}

TEST(AgentConfiguration, NewCredentialsInheritOnlyTheOuterTraitsOfTheOld) {
  auto configuration =
      RecordOf<Configuration>("{Authentication: {UserName: 'x'<Obscured>}<Nil, IsEmpty, ptr_mark: 1, Kept: 2>}");
  // The new unit keeps Kept from the old outer traits, while Nil, IsEmpty and ptr_mark go.
  // Obscured sat on the old UserName and is lost with it.
  configuration.SetAuthentication({u"u", u""});
  EXPECT_UNIT(configuration.Branch(),
              "{Authentication: {UserName: 'u', Password: ''}<Is: 'Common::Credentials', Kept: 2>}");
}

TEST(AgentConfiguration, AChangeOfTheRegistrationServerShowsInTheConfiguration) {
  ServerAddress server;
  {
    const auto configuration =
        RecordOf<Configuration>("{RegistrationServer: {Address: ''<Nil>, Alternatives: []<Nil>, Port: 0<Nil>}<Nil>}");
    // The configuration ends with this block, so the server itself has to keep the whole unit
    // alive for Root() below.
    server = configuration.GetRegistrationServer();
  }
  server.SetAddress("höst");
  server.SetPort(443);
  // Nil is gone from what was set and from the server around it; Alternatives was not touched and
  // keeps it.
  EXPECT_UNIT(*server.Root(), "{RegistrationServer: {Address: 'höst', Alternatives: []<Nil>, Port: 443}}");
}

TEST(AgentConfiguration, AMissingRegistrationServerIsReplacedByADetachedOne) {
  EXPECT_ERROR(Por::Errors::PropertyNotFound, RecordOf<Configuration>("{}").GetRegistrationServer());

  const testing::StrictMock<MockErrorHandler> handler;
  EXPECT_CALL(handler, PropertyNotFound(Por::NameKey("RegistrationServer")));
  const auto configuration = RecordOf<Configuration>("{}", &handler);
  const ServerAddress server = configuration.GetRegistrationServer();
  EXPECT_EQ(Show(*server.Root()), Show(*ServerAddress::GetDefaultUnit()));
  // The replacement does not inherit the configuration's handler, so later errors on it are
  // thrown.
  EXPECT_EQ(&server.Handler(), &Por::GetThrowingErrorHandler());
  // The default server is not added to the configuration, so changes to it would not show there.
  EXPECT_UNIT(configuration.Branch(), "{}");
}

TEST(AgentConfiguration, TheTimestampIsSetInPlaceOrAdded) {
  auto present = RecordOf<Configuration>("{Timestamp: ''<Nil, IsEmpty>}");
  present.SetTimestamp(u"now");
  // Setting in place removes Nil and leaves other traits alone.
  EXPECT_UNIT(present.Branch(), "{Timestamp: 'now'<IsEmpty>}");

  auto missing = RecordOf<Configuration>("{}");
  missing.SetTimestamp(u"now");
  EXPECT_UNIT(missing.Branch(), "{Timestamp: 'now'}");

  // A present property of another type is refused, not replaced.
  EXPECT_ERROR(Por::Errors::TypeMismatch, RecordOf<Configuration>("{Timestamp: 5}").SetTimestamp(u"now"));
}

TEST(ServerAddress, SettersAddWhatIsMissing) {
  auto server = RecordOf<ServerAddress>("{}");
  server.SetAddress("host");
  server.SetPort(443);
  EXPECT_UNIT(server.Branch(), "{Address: 'host', Port: 443}");
}

TEST(ServerAddress, ASetterThatFailsKeepsTheOldValue) {
  // Declared before the server, which holds a pointer to it.
  FailingFactory factory;
  ServerAddress server(Por::BaseObjectData(MakeUnit("{Address: 'old'}"), &factory));
  // Armed after the record is built, so that the setter is what fails.
  factory.failingStep = FailingFactory::Step::Property;

  EXPECT_ERROR(FailingFactory::Failure, server.SetAddress("new"));
  EXPECT_UNIT(server.Branch(), "{Address: 'old'}");
}

}  // namespace
}  // namespace Msp::Agent::Dto
