#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "clients/activity/bus_activity_client.h"
#include "clients/agent/configuration_storage_client.h"
#include "common/text/utf.h"
#include "host/components/errors.h"
#include "host/components/standard_components.h"
#include "tests/clients/activity/watched_post_office.h"
#include "tests/support/async_fixtures.h"
#include "tests/support/scoped_locale.h"
#include "tests/support/units.h"

namespace Msp::Agent {
namespace {

using namespace Testing;
using Request = Tol::MessageProcessor::Request;
using Runtime::ComponentId;

std::string TimestampOf(const Dto::Configuration& configuration) {
  const Por::View::Unit& unit = Por::ConstDataAccessor(&configuration.Branch())["Timestamp"].GetUnit();
  return Common::ConvertToUtf8(Por::Util::GetUnitValue<Common::String>(unit));
}

class StoreCommand : public testing::Test {
 protected:
  void Store() { ConfigurationStorage(host_.services).Store(configuration_); }
  Dto::Configuration Load() { return ConfigurationStorage(host_.services).Load(); }

  Host::StandardComponents host_;
  Dto::Configuration configuration_{&Factory()};
};

TEST_F(StoreCommand, WhatWasStoredLastIsLoadedBack) {
  host_.postOffice.Add(*MakeUnit("{AgentID: 'old'}<Is: 'Msp::Agent::Dto::Configuration'>"));
  for (const Host::Delivery delivery : {Host::Delivery::Inline, Host::Delivery::OtherThread}) {
    host_.postOffice.SetDelivery(delivery);
    for (int round = 0; round < 50; ++round) {
      configuration_.SetAuthentication({u"agent", Common::WidenAscii(std::to_string(round))});
      Store();
      ASSERT_EQ(Show(Load().Branch()), Show(configuration_.Branch()));
    }
  }
}

TEST_F(StoreCommand, TheEndArrivesAsNewsAndAFailureStoresNothing) {
  WatchedPostOffice postOffice(host_.postOffice);
  postOffice.afterSubscribe = [&] { host_.messageProcessor.ReleaseCommands(); };
  host_.provider.Add<Dml::PostOffice>(ComponentId::PostOffice, postOffice);

  configuration_.SetAuthentication({u"first", u""});
  host_.messageProcessor.HoldCommands();
  Store();

  configuration_.SetAuthentication({u"second", u""});
  host_.messageProcessor.HoldCommands();
  host_.messageProcessor.FailActivities(Failure(0x10).WithCause(Failure(0x20)));
  EXPECT_EQ(CodesOf(ErrorThrownBy([&] { Store(); })), (Codes{0x10, 0x20}));

  EXPECT_EQ(postOffice.reportCount, 0);
  EXPECT_EQ(Load().GetAuthentication().userName, u"first");
}

TEST_F(StoreCommand, ARefusedCommandLeavesTheTimestampInTheFormatOfTheLocale) {
  const ScopedLocale locale("de_DE");
  const Dto::Configuration copy = configuration_;
  host_.messageProcessor.RefuseCommands(Failure(0x10));
  EXPECT_ERROR(0x10, Store());
  EXPECT_THAT(TimestampOf(copy), testing::MatchesRegex(R"([0-9]{2}(\.[0-9]{2}){2},? [0-9]{2}(:[0-9]{2}){2})"));
}

TEST_F(StoreCommand, EachRequestHasAFreshIdAndCarriesAnOptionSet) {
  struct Processor final : Tol::MessageProcessor {
    Common::Error Send(const Request& request, Common::Guid& /*activityId*/) override {
      requests.push_back(request);
      return Failure(0x10);
    }
    Common::Error RequestActivity(const ActivityRequest& /*request*/) override { return Failure(0x20); }

    std::vector<Request> requests;
  } processor;
  host_.provider.Add<Tol::MessageProcessor>(ComponentId::MessageProcessor, processor);
  EXPECT_ERROR(0x10, Store());
  EXPECT_ERROR(0x10, Store());

  ASSERT_EQ(processor.requests.size(), 2U);
  const Request& request = processor.requests[1];
  EXPECT_NE(request.id, processor.requests[0].id);
  EXPECT_THAT(Common::ConvertToUtf8(request.id), testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
  EXPECT_EQ(Common::GuidToString(request.command), "4D078FDB-EB6B-4497-A412-4411087DB605");
  EXPECT_TRUE(request.createActivity);
  EXPECT_UNIT(*request.body, "{Values: [" + Show(configuration_.Branch()) +
                                 "]<IsContainer: 'vector'>}<Is: 'Configuration::OptionSet'>");
}

TEST_F(StoreCommand, TheHostKnowsOnlyItsOwnCommandAndActivities) {
  Request request;
  Common::Guid id;
  const auto makeClient = [&] {
    return Runtime::BusActivityClient(id, {&host_.messageProcessor, &host_.postOffice}, &Factory());
  };
  EXPECT_EQ(host_.messageProcessor.Send(request, id).GetCode(), Host::Errors::UnknownCommand);
  EXPECT_ERROR(Host::Errors::UnknownActivity, makeClient().SendActivityRequest());

  request.command = ConfigurationStoreRequestGuid;
  request.body = MakeUnit("{Values: [{}<Is: 'Configuration::Option'>]}");
  ASSERT_EQ(host_.messageProcessor.Send(request, id), Common::Success);
  makeClient().SendActivityRequest();
  EXPECT_TRUE(ErrorThrownBy([&] { makeClient().GetResult(); }).HasCodeInChain(Host::Errors::InvalidCommand));
}

}  // namespace
}  // namespace Msp::Agent
