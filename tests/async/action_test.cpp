#include "async/action.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "async/action_adaptor.h"
#include "async/base_job.h"
#include "async/cancel_disabling_action.h"
#include "async/delegating_action_handler.h"
#include "async/detach_controller.h"
#include "async/error.h"
#include "async/idle_action.h"
#include "async/immediate_action.h"
#include "async/result_accumulator.h"
#include "tests/support/assertion_recorder.h"
#include "tests/support/async_fixtures.h"
#include "tests/support/trace_recorder.h"

namespace Async {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(BaseJob, IdsCountUp) {
  const Detail::NullJob first;
  const Detail::NullJob second;
  EXPECT_EQ(second.GetId(), first.GetId() + 1);
}

TEST(ImmediateResultAction, CompletesEveryRunAtOnce) {
  const auto action = MakeImmediateResultAction(Failure(7));
  for (int run = 0; run < 2; ++run) {
    RecordingHandler handler;
    EXPECT_EQ(action->Perform(handler), nullptr);
    EXPECT_EQ(CodesOf(handler.Result()), Codes{7});
  }
}

TEST(IdleAction, EndsOnlyByItsFirstCancel) {
  RecordingHandler handler;
  IdleAction().Perform(handler);
  const auto job = IdleAction().Perform(handler);
  EXPECT_EQ(handler.Count(), 0U);

  job->Cancel();
  job->Cancel();
  EXPECT_EQ(CodesOf(handler.Result()), Codes{0xF90002});
  EXPECT_STREQ(handler.Result().GetLocation().function, "Cancel");
}

TEST(AsyncErrors, SharedOnesAreBuiltOnce) {
  EXPECT_EQ(GetPendingJobEmptyError().GetDetails(), GetPendingJobEmptyError().GetDetails());
  EXPECT_EQ(GetPendingJobEmptyError().GetMessage(), u"The operation has no result yet.");
  EXPECT_EQ(CodesOf(GetStepsFinishedError()), Codes{0xF90003});
  EXPECT_EQ(MakePendingJobEmptyError().GetMessage(), u"Pending job is empty");
  EXPECT_EQ(MakePendingJobEmptyError().GetNumberProperty("TraceLevel"), 1);
}

TEST(BarrierDebugTracer, TracesOnlyFailures) {
  const TraceRecorder trace;
  BarrierDebugTracer::GetInstance().Accumulate(0, Common::Success);
  BarrierDebugTracer::GetInstance().Accumulate(1, Failure(7));
  ASSERT_EQ(trace.Records().size(), 1U);
  EXPECT_EQ(trace.Records()[0].level, 1);
}

TEST(DelegatingActionHandler, ForwardsToItsCurrentTarget) {
  const AssertionRecorder assertions;
  DelegatingActionHandler delegating;
  delegating.Completed(Failure(6));
  EXPECT_THAT(assertions.Conditions(), ElementsAre(HasSubstr("Invalid Delegating Action Handler state.")));

  for (const Common::ErrorCode code : {7, 8}) {
    RecordingHandler target;
    delegating.SetHandler(&target);
    delegating.Completed(Failure(code));
    EXPECT_EQ(CodesOf(target.Result()), Codes{code});
  }
}

TEST(DelegatingActionHandler, ReportsWhatItsTransformationThrows) {
  class Throwing final : public DelegatingActionHandler {
    Common::Error TransformResult(const Common::Error& result) override {
      if (result.IsFailure()) {
        throw Failure(8);
      }
      throw std::runtime_error("abc");
    }
  } delegating;

  for (const auto& [result, expected] : {std::pair(Failure(7), Codes{8, 7}), {Common::Success, Codes{0xF90007}}}) {
    RecordingHandler target;
    delegating.SetHandler(&target);
    delegating.Completed(result);
    EXPECT_EQ(CodesOf(target.Result()), expected);
  }
}

TEST(Detach, KeepsTheHoldersUntilTheRunEnds) {
  ManualAction action;
  auto holder = std::make_shared<int>();
  const std::weak_ptr<int> watch = holder;
  const auto job = Detach(action, {std::move(holder)});
  EXPECT_FALSE(watch.expired());

  job->Cancel();
  EXPECT_TRUE(watch.expired());
}

TEST(Detach, TracesOnlyUnexpectedFailures) {
  const TraceRecorder trace;
  for (const Common::ErrorCode code : {0, 0xF90002, 0xF9000A, 0xF90017, 7}) {
    ImmediateResultAction action(code == 0 ? Common::Success : Failure(9).WithCause(Failure(code)));
    EXPECT_NE(Detach(action), nullptr);
  }
  ASSERT_EQ(trace.Records().size(), 1U);
  EXPECT_EQ(trace.Records()[0].level, 1);
  EXPECT_EQ(CodesOf(trace.Records()[0].error), (Codes{0xF90009, 9, 7}));
}

TEST(CancelDisablingAction, RunsToItsOwnEndEvenWhenDropped) {
  ManualAction inner;
  RecordingHandler handler;
  MakeCancelDisablingAction(MakeAction([&](ActionHandler& done) { return inner.Perform(done); }))
      ->Perform(handler)
      ->Cancel();
  EXPECT_EQ(inner.CancelCount(), 0);

  inner.Complete(Failure(7));
  EXPECT_EQ(CodesOf(handler.Result()), Codes{7});
  EXPECT_EQ(CodesOf(PerformAndAwait(*MakeCancelDisablingAction(MakeImmediateResultAction(Failure(7))))),
            (Codes{0xF90004, 7}));
}

class KeepAlive : public testing::Test {
 protected:
  ManualAction action;
  std::shared_ptr<int> data = std::make_shared<int>();
  const std::weak_ptr<int> watch = data;
  RecordingHandler handler{[this](const Common::Error&) { EXPECT_FALSE(watch.expired()); }};
};

TEST_F(KeepAlive, DataLastsForTheRunWhenTheHandleIsDropped) {
  PerformKeepingAlive(action, handler, std::move(data));
  action.Complete();
  EXPECT_EQ(handler.Count(), 1U);
  EXPECT_TRUE(watch.expired());
}

TEST_F(KeepAlive, DataLastsAsLongAsTheHandle) {
  auto job = PerformKeepingAlive(action, handler, std::move(data));
  job->Cancel();
  EXPECT_TRUE(IsCancelled(handler.Result()));
  EXPECT_FALSE(watch.expired());
  job.reset();
  EXPECT_TRUE(watch.expired());
}

TEST_F(KeepAlive, AnEmptyJobStaysEmpty) {
  EXPECT_EQ(MakeAction(&CompleteWithSuccess, std::move(data))->Perform(handler), nullptr);
  EXPECT_EQ(handler.Count(), 1U);
}

TEST_F(KeepAlive, ARunThatDoesNotStartKeepsNothing) {
  ActionRefAdaptor throwing([](ActionHandler&) -> std::shared_ptr<Job> { throw Failure(7); });
  EXPECT_ERROR(7, PerformKeepingAlive(throwing, handler, std::move(data)));
  EXPECT_EQ(handler.Count(), 0U);
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace Async
