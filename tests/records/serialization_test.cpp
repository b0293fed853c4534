#include <string>
#include <vector>

#include "common/text/utf.h"
#include "por/handle/unit.h"
#include "por/model/errors.h"
#include "records/plain/activity_origin.h"
#include "records/plain/activity_time_period.h"
#include "records/plain/progress.h"
#include "records/plain/user.h"
#include "records/serialization/container.h"
#include "records/serialization/credentials.h"
#include "records/serialization/deserialize_unit.h"
#include "records/serialization/string_list.h"
#include "tests/records/fixtures.h"
#include "tests/support/errors.h"
#include "tests/support/null_serializers.h"
#include "tests/support/trace_recorder.h"

namespace Serialization {
namespace {

using namespace Testing;
using AccessManagement::Logon;
using Common::Credentials;
using Por::Serialization::CreatePORDeserializer;
using Por::Serialization::DeserializeFromUnit;
using Por::Serialization::SerializeToUnit;
using Strings = std::vector<Common::String>;

constexpr Common::Guid One = Common::MakeGuid("00000001-0000-0000-0000-000000000000");
constexpr Common::Guid Two = Common::MakeGuid("00000002-0000-0000-0000-000000000000");

TEST(SerializeToUnit, WritesEachFieldOfAStructureUnderItsName) {
  EXPECT_UNIT(*SerializeToUnit(Tol::ActivityOrigin{One, Two}, &Factory()),
              "{ParentProcess: guid(00000001-0000-0000-0000-000000000000),"
              " ParentActivity: guid(00000002-0000-0000-0000-000000000000)}<Is: 'Tol::ActivityOrigin', Version: 1u64>");
  EXPECT_UNIT(*SerializeToUnit(Tol::ActivityTimePeriod{1, 2, -3}, &Factory()),
              "{CreationTime: 1i64<Measure: 'seconds'>, StartTime: 2i64<Measure: 'seconds'>,"
              " FinishTime: -3i64<Measure: 'seconds'>}<Is: 'Tol::ActivityTimePeriod', Version: 1u64>");
  EXPECT_UNIT(*SerializeToUnit(Core::User{u"id", u"name", false, One}, &Factory()),
              "{UID: 'id', Name: 'name', HasAdminPrivileges: false<IsOptional: 'optional_type', is_null: false>,"
              " ProfileID: guid(00000001-0000-0000-0000-000000000000)}<Is: 'Core::User', Version: 3u64>");
  EXPECT_UNIT(*SerializeToUnit(Logon{u"u", u"p"}, &Factory()),
              "{UserName: 'u', Password: 'p'}<Is: 'AccessManagement::Logon'>");

  const Core::Progress progress(9, 4, u"busy", {1, 2, 255});
  EXPECT_UNIT(*SerializeToUnit(progress, &Factory()),
              "{Total: 9, Current: 4, Message: 'busy', ApplicationData: blob(0102ff), Timestamp: " +
                  std::to_string(progress.GetTimestamp()) + "i64}<Is: 'Core::Progress', Version: 1u64>");
}

TEST(SerializeToUnit, ANarrowTextEndsAtItsFirstNul) {
  EXPECT_UNIT(*SerializeToUnit(std::string("ä\0b", 4), &Factory()), "'ä'");
}

TEST(SerializeToUnit, AStructureThatCannotBeEndedThrows) {
  FailingFactory factory;
  factory.failingStep = FailingFactory::Step::Trait;
  EXPECT_ERROR(Por::Errors::NullUnit, SerializeToUnit(Strings{u"a"}, &factory));
  EXPECT_ERROR(Por::Errors::NullUnit, SerializeToUnit(Credentials(), &factory));
}

TEST(SerializeToUnit, AnArrayThatCannotBeMadeFailsTheEndOfItsList) {
  const TraceRecorder trace;
  FailingFactory factory;
  factory.failingStep = FailingFactory::Step::Array;
  EXPECT_ERROR(Por::Errors::NullUnit, SerializeToUnit(Strings{u"a"}, &factory));

  const std::vector<TraceRecorder::Record> records = trace.Records();
  ASSERT_EQ(records.size(), 1U);
  EXPECT_EQ(records[0].level, 4);
  EXPECT_EQ(records[0].error.GetCode(), FailingFactory::Failure);
}

TEST(StringList, IsAMarkedArrayAndReadsBackUnchanged) {
  const Strings list = {u"b", u"", u"ж", u"b"};
  const Por::UnitPtr unit = SerializeToUnit(list, &Factory());
  EXPECT_UNIT(*unit, "['b', '', 'ж', 'b']<IsContainer: 'vector'>");
  EXPECT_EQ(Show(*Serialization::MakeStringListUnit(list, Factory())), Show(*unit));

  Strings read = {u"stale"};
  DeserializeFromUnit(*unit, read, &Factory());
  EXPECT_EQ(read, list);
}

TEST(StringList, AUnitOfAnotherShapeThrows) {
  Strings read;
  EXPECT_ERROR(Por::Errors::DeserializationFailed, DeserializeFromUnit(*MakeUnit("'a'"), read, &Factory()));
  EXPECT_ERROR(Por::Errors::TypeMismatch, DeserializeFromUnit(*MakeUnit("['a', 5, 'c']"), read, &Factory()));
  EXPECT_EQ(read, Strings({u"a", u""}));
}

TEST(StringList, GoesAsAWholeToASerializerThatTakesContainers) {
  class Joiner final : public NullSerializer, public ContainerAwareSerializer {
   public:
    Joiner() { RegisterInterface<ContainerAwareSerializer>(this); }

    void WriteContainer(const EntryInfo& info, ContainerIterator& elements) override {
      text += info.name + ":";
      for (; elements.HasNext(); elements.Next()) {
        elements.WriteCurrent(*this);
      }
    }

    Serializer& WriteString(const EntryInfo& info, const Common::String& value) override {
      text += " " + info.name + "=" + Common::ConvertToUtf8(value);
      return *this;
    }

    std::string text;
  } joiner;

  Serialize(joiner, "Root", Strings{u"a", u"b"});
  EXPECT_EQ(joiner.text, "Root: item=a item=b");
  EXPECT_STREQ(Common::InterfaceId<ContainerAwareSerializer>(), "PN13Serialization24ContainerAwareSerializerE");
}

TEST(CredentialsReader, ALogonIsReplacedWholeOrNotAtAll) {
  Logon logon;
  DeserializeFromUnit(*MakeUnit("{UserName: 'u', Password: 'p'}"), logon, &Factory());
  EXPECT_EQ(logon, (Logon{u"u", u"p"}));

  const Por::UnitPtr damaged = MakeUnit("{UserName: 'other', Password: 5}");
  EXPECT_ERROR(Por::Errors::TypeMismatch, DeserializeFromUnit(*damaged, logon, &Factory()));
  EXPECT_EQ(logon, (Logon{u"u", u"p"}));
}

TEST(CredentialsReader, TheErrorShowsNothingOfTheUnit) {
  for (const char* const text : {"'bare token'", "{UserName: 'token'}"}) {
    SCOPED_TRACE(text);
    const Por::UnitPtr unit = MakeUnit(text);
    Credentials credentials;
    Logon logon;
    for (const Common::Error& error : {ErrorThrownBy([&] { DeserializeFromUnit(*unit, credentials, &Factory()); }),
                                       ErrorThrownBy([&] { DeserializeFromUnit(*unit, logon, &Factory()); })}) {
      EXPECT_EQ(CodesOf(error), Codes({Por::Errors::DeserializationFailed}));
      EXPECT_STREQ(error.GetLocation().function, "ProcessProperty");
      EXPECT_NE(error.GetMessage().find(u"Root"), Common::String::npos);
      ASSERT_NE(error.GetWideTextProperty("Unit"), nullptr);
      EXPECT_EQ(Common::StringView(error.GetWideTextProperty("Unit")), u"");
    }
  }
}

TEST(UnitReader, TakesAWalkRouteFromADeserializerThatKnowsNoUnits) {
  class Source final : public NullDeserializer {
   public:
    void ReadBool(const EntryInfo& info, bool& value) override { value = info.name != "is_empty" || isEmpty; }
    void ReadBlob(const EntryInfo& info, Por::Blob& value) override { value = info.name == "value" ? route : value; }

    bool isEmpty = false;
    Por::Blob route;
  } source;
  const auto read = [&](bool isEmpty, const Por::Blob& route) {
    source.isEmpty = isEmpty;
    source.route = route;
    Por::UnitPtr unit = MakeUnit("'stale'");
    Deserialize(source, unit);
    return unit != nullptr ? Show(*unit) : "none";
  };

  EXPECT_EQ(read(false, {0x55, 0x01, 0x01, 0x45}), "true");
  EXPECT_EQ(read(true, {0x55, 0x01, 0x01, 0x45}), "none");
  EXPECT_EQ(read(false, {}), "none");
  EXPECT_ERROR(Por::Errors::MalformedRoute, read(false, {0x55, 0x01}));
}

TEST(UnitReader, PlacesAUnitIntoAHandleAndRemovesForAnAbsentOne) {
  const auto read = [](std::string_view unit, Por::Unit handle) {
    Deserialize(*CreatePORDeserializer(*MakeUnit(unit), 0, &Factory()), handle);
  };
  const Por::Unit root;

  read("{A: 1}<T>", root);
  read("[2]", root["B"]);
  EXPECT_UNIT(root.Get(), "{A: 1, B: [2]}<T>");

  read("nil<IsEmpty>", root["A"]);
  EXPECT_UNIT(root.Get(), "{B: [2]}<T>");

  read("nil<IsEmpty>", root);
  EXPECT_FALSE(root.Exists());
}

}  // namespace
}  // namespace Serialization
