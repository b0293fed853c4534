#include "clients/activity/bus_activity_client.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <gmock/gmock.h>

#include "async/base_job.h"
#include "async/error.h"
#include "common/text/utf.h"
#include "por/model/errors.h"
#include "tests/clients/activity/activities.h"
#include "tests/clients/activity/watched_post_office.h"
#include "tests/support/async_fixtures.h"
#include "tests/support/log_recorder.h"

namespace Runtime {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

const std::string Running = "State: 1, Result: nil, CompletionResult: error()";
const std::string NotNotified = "BusActivityClient::GetResult: for activity " + ActivityIdText +
                                " listener is not notified about State became ACTIVITY_COMPLETED.\n";

class BusActivityClientTest : public testing::Test {
 protected:
  BusActivityClient MakeClient(BusActivityClient::Milliseconds interval = BusActivityClient::DefaultPollInterval) {
    return {ActivityId, {nullptr, &postOffice_}, &Factory(), interval};
  }

  void Change(const std::string& properties) { store_.Change(ActivityId, *MakeNews(properties)); }

  Host::PostOffice store_;
  WatchedPostOffice postOffice_{store_};
  LogRecorder log_;
};

// The ways in which the end of an activity can reach the client.
enum class Road { FirstReport, News, DroppedNews, RefusedSubscription };

class ActivityEnd : public BusActivityClientTest, public testing::WithParamInterface<Road> {
 protected:
  static bool Polls() { return GetParam() == Road::DroppedNews || GetParam() == Road::RefusedSubscription; }

  // Gives what GetResult() makes of an activity that ends with the given properties.
  std::string EndWith(const std::string& properties) {
    const Road road = GetParam();
    store_.Add(*MakeActivity(Running));
    store_.DropNews(road == Road::DroppedNews);
    store_.RefuseSubscriptions(road == Road::RefusedSubscription ? Failure(0x99) : Common::Success);
    const auto end = [this, properties] { Change("State: 5, " + properties); };
    if (road == Road::FirstReport) {
      end();
    } else {
      postOffice_.afterSubscribe = end;
    }
    return Show(MakeClient(Polls() ? 1ms : 60000ms).GetResult());
  }
};

INSTANTIATE_TEST_SUITE_P(OnEveryRoad, ActivityEnd,
                         testing::Values(Road::FirstReport, Road::News, Road::DroppedNews, Road::RefusedSubscription));

TEST_P(ActivityEnd, GivesTheResultAndPollsOnlyWithoutNews) {
  EXPECT_EQ(EndWith("Result: {Size: 7<Exact>}"), "{Size: 7<Exact>}");
  EXPECT_EQ(postOffice_.reportCount, Polls() ? 1 : 0);
  EXPECT_EQ(log_.Text(), Polls() ? NotNotified : "");
}

TEST_P(ActivityEnd, GivesNilWithoutAResult) {
  EXPECT_EQ(EndWith("Result: nil<Removed>, CompletionResult: nil<Removed>"), "nil");
}

TEST_P(ActivityEnd, ThrowsTheFailureWithItsCause) {
  EXPECT_EQ(CodesOf(ErrorThrownBy([&] { return EndWith("CompletionResult: error(0x10, 0x20), Result: 1"); })),
            (Codes{0x10, 0x20}));
}

TEST_P(ActivityEnd, AnUnreadableCompletionResultIsAFailure) {
  const Common::Error error = ErrorThrownBy([&] { return EndWith("CompletionResult: 'odd'"); });
  EXPECT_EQ(CodesOf(error), (Codes{0x1350027, Por::Errors::TypeMismatch}));
  EXPECT_THAT(Common::ConvertToUtf8(error.GetMessage()), testing::HasSubstr(ActivityIdText));
  EXPECT_EQ(error.GetNumberProperty("TraceLevel"), 1);
}

TEST_F(BusActivityClientTest, NewsOfSuccessDoesNotClearAnEarlierFailure) {
  store_.Add(*MakeActivity(Running));
  postOffice_.afterSubscribe = [&] {
    Change("CompletionResult: error(0x10)");
    Change("CompletionResult: error(), State: 5");
  };
  EXPECT_ERROR(0x10, MakeClient().GetResult());
}

TEST_F(BusActivityClientTest, APolledSuccessDoesNotClearAFailureHeardInNews) {
  store_.Add(*MakeActivity(Running));
  postOffice_.afterSubscribe = [&] {
    Change("CompletionResult: error(0x10)");
    store_.DropNews(true);
    Change("CompletionResult: error(), Result: 7, State: 5");
  };
  EXPECT_ERROR(0x10, MakeClient(1ms).GetResult());
  EXPECT_EQ(postOffice_.reportCount, 1);
}

TEST_F(BusActivityClientTest, OtherActivitiesThatTheHostReportsAreIgnored) {
  postOffice_.ignorePatterns = true;
  store_.Add(*MakeActivity("State: 1, Result: 'own'"));
  const Common::Guid other =
      store_.Add(*MakeActivity("State: 5, Result: 'other', CompletionResult: error(0x10)", OtherIdText));
  postOffice_.beforeReport = [&](int /*number*/) {
    store_.Remove(other);
    Change("State: 5, Result: nil<Removed>");
  };
  EXPECT_UNIT(MakeClient(1ms).GetResult(), "'own'");
  EXPECT_EQ(postOffice_.reportCount, 1);
}

TEST_F(BusActivityClientTest, ALaterResultReplacesTheEarlierAndAFailureLeavesIt) {
  BusActivityClient client = MakeClient();
  store_.Add(*MakeActivity("State: 5, Result: 1, CompletionResult: error()"));
  EXPECT_UNIT(client.GetResult(), "1");
  Change("Result: 2");
  const Por::View::Unit& result = client.GetResult();
  Change("Result: 3, CompletionResult: error(0x10)");
  EXPECT_ERROR(0x10, client.GetResult());
  EXPECT_UNIT(result, "2");
}

TEST_F(BusActivityClientTest, PollingLogsWhatIsAmissAndGoesOn) {
  store_.DropNews(true);
  postOffice_.ignorePatterns = true;
  Common::Guid stray;
  postOffice_.beforeReport = [&](int number) {
    switch (number) {
      case 2:
        store_.Add(*MakeActivity("Name: 'no state'"));
        break;
      case 3:
        Change("State: 1<Added>");
        break;
      case 4:
        Change("State: 5");
        stray = store_.Add(*MakeUnit("{State: 5}"));
        break;
      default:
        store_.Remove(stray);
    }
  };
  EXPECT_UNIT(MakeClient(1ms).GetResult(), "nil");

  EXPECT_EQ(postOffice_.reportCount, 5);
  const std::string prefix = "BusActivityClient::GetResult: ";
  EXPECT_EQ(log_.Text(), prefix + "activity " + ActivityIdText +
                             " disappeared, listener is not notified about State became ACTIVITY_COMPLETED.\n" +  //
                             prefix + "collision of 2 DML objects, target ID is " + ActivityIdText + ".\n" +      //
                             prefix + "activity 0 in DML collision ID: " + ActivityIdText + ".\n" +               //
                             prefix + "activity 1 in DML collision ID: 00000000-0000-0000-0000-000000000000.\n" +
                             NotNotified);
  EXPECT_THAT(log_.Entries(), testing::Each(testing::Field(&Host::LogEntry::level, 2)));
}

// A listen job that stayed behind would show as a leak under the address sanitizer.
TEST_F(BusActivityClientTest, AFailedPollEndsTheWait) {
  store_.Add(*MakeActivity("State: 'odd'"));
  EXPECT_EQ(CodesOf(ErrorThrownBy([&] { MakeClient(1ms).GetResult(); })), (Codes{0xFA0018, Por::Errors::TypeMismatch}));
  store_.FailReports(Failure(0x10));
  EXPECT_ERROR(0x10, MakeClient(1ms).GetResult());
}

TEST_F(BusActivityClientTest, NewsThatIsOlderThanThePolledEndDoesNotReplaceIt) {
  // Takes its time over the subscription, and hands the first report over only when that is cancelled.
  struct LatePostOffice final : Dml::PostOffice {
    struct LateReport final : Async::BaseJob {
      void Cancel() override { deliver(); }
      std::function<void()> deliver;
    };

    explicit LatePostOffice(Host::PostOffice& store) : target(store) {}

    std::shared_ptr<Async::Job> Subscribe(const Dml::CallerLocation& /*caller*/, const Dml::ReportQuery& /*query*/,
                                          const std::shared_ptr<Dml::ReportReader>& reader,
                                          std::unique_ptr<Dml::Subscription>& /*subscription*/,
                                          Async::ActionHandler& handler) override {
      auto job = std::make_shared<LateReport>();
      job->deliver = [reader, &handler] {
        reader->Read(*MakeActivity("State: 1, Result: 'stale', CompletionResult: error(0x10)"));
        handler.Completed(Async::MakeCancelledError(QUARRIN_HERE));
      };
      return job;
    }

    std::shared_ptr<Async::Job> Report(const Dml::CallerLocation& caller, const Dml::ReportQuery& query,
                                       const std::shared_ptr<Dml::ReportReader>& reader,
                                       Async::ActionHandler& handler) override {
      return target.Report(caller, query, reader, handler);
    }

    Host::PostOffice& target;
  } postOffice(store_);
  store_.Add(*MakeActivity("State: 5, Result: 7, CompletionResult: error()"));
  EXPECT_UNIT(BusActivityClient(ActivityId, {nullptr, &postOffice}, &Factory(), 0ms).GetResult(), "7");
}

TEST_F(BusActivityClientTest, NewsAndPollingMayTellTheEndAtOnce) {
  store_.SetDelivery(Host::Delivery::OtherThread);
  for (int round = 0; round < 300; ++round) {
    const bool fails = round % 2 == 1;
    store_.Add(*MakeActivity(Running));
    postOffice_.beforeReport = [&](int /*number*/) {
      Change(fails ? "State: 5, Result: 7, CompletionResult: error(0x10)" : "State: 5, Result: 7");
    };
    BusActivityClient client = MakeClient(0ms);
    if (fails) {
      EXPECT_ERROR(0x10, client.GetResult());
    } else {
      EXPECT_UNIT(client.GetResult(), "7");
    }
    store_.Remove(ActivityId);
  }
}

TEST_F(BusActivityClientTest, ListensToItsOwnActivityUntilTheHandleGoes) {
  struct Listener : NullActivityListener {
    MOCK_METHOD(void, OnProgress, (const Common::Guid&, const Por::View::Unit&), (override));
  };
  const auto listener = std::make_shared<Listener>();
  EXPECT_CALL(*listener, OnProgress(ActivityId, testing::_)).Times(2);
  store_.Add(*MakeActivity("Progress: 1"));
  store_.Add(*MakeActivity("Progress: 1", OtherIdText));

  auto handle = MakeClient().Listen(listener);
  Change("Progress: 2");
  handle.reset();
  Change("Progress: 3");
  EXPECT_EQ(listener.use_count(), 1);
}

TEST_F(BusActivityClientTest, AnActivityOfAnotherMachineIsNeverPolled) {
  const std::string machine = "__source_machine: guid(11111111-2222-3333-4444-555555555555)";
  store_.Add(*MakeActivity(Running + ", " + machine));
  std::jthread host;
  // From another thread, so that the client has to wait; with no interval, any wait would end in a poll.
  postOffice_.afterSubscribe = [&] { host = std::jthread([&] { Change("State: 5, Result: 7"); }); };
  BusActivityClient client(ActivityId, {nullptr, &postOffice_}, &Factory(), 0ms,
                           Common::MakeGuid("11111111-2222-3333-4444-555555555555"));
  EXPECT_UNIT(client.GetResult(), "7");
  EXPECT_EQ(postOffice_.reportCount, 0);
  EXPECT_EQ(Show(*postOffice_.subscribedTo.pattern), Show(*MakeActivity(machine)));
}

TEST(BusActivityClient, AnActivityRequestThrowsWhatTheHostReturns) {
  using Request = Tol::MessageProcessor::ActivityRequest;
  struct Processor : Tol::MessageProcessor {
    MOCK_METHOD(Common::Error, Send, (const Request&, Common::Guid&), (override));
    MOCK_METHOD(Common::Error, RequestActivity, (const ActivityRequest&), (override));
  } processor;
  EXPECT_CALL(processor, RequestActivity(testing::AllOf(testing::Field(&Request::activityId, ActivityId),
                                                        testing::Field(&Request::kind, 1U),
                                                        testing::Field(&Request::sourceMachine, Common::Guid()))))
      .WillOnce(testing::Return(Common::Success))
      .WillOnce(testing::Return(Failure(0x10)));
  BusActivityClient client(ActivityId, {&processor, nullptr}, &Factory());
  client.SendActivityRequest();
  EXPECT_ERROR(0x10, client.SendActivityRequest());
}

TEST(BusActivityClient, MissingServicesAreErrors) {
  BusActivityClient client(ActivityId, {nullptr, nullptr}, &Factory());
  EXPECT_ERROR(0xFC0031, client.GetResult());
  EXPECT_ERROR(0xFC0031, client.Listen(std::make_shared<NullActivityListener>()));
  EXPECT_ERROR(0x17E000F, client.SendActivityRequest());
}

}  // namespace
}  // namespace Runtime
