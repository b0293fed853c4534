#include "async/step_control.h"

#include <functional>

#include <gmock/gmock.h>

#include "async/job_composition.h"
#include "tests/async/stack_probe.h"
#include "tests/async/throwers.h"
#include "tests/support/assertion_recorder.h"
#include "tests/support/async_services.h"

namespace Async {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

// A job whose methods, one of each form, all run `body`.
class ScriptedJob final : public JobComposition<ScriptedJob> {
 public:
  using JobComposition::InitializeSteps;
  using JobComposition::PerformStep;

  void Start(ActionHandler& handler) {
    InitializeSteps(handler);
    PerformStep(*MakeImmediateSuccessAction());
  }

  void Plain() { static_cast<void>(Fallible()); }
  Common::Error Fallible() { return Taking(Common::Success); }
  Common::Error Taking(const Common::Error& previous) { return body(previous); }

  std::function<Common::Error(const Common::Error&)> body;
};

class Steps : public testing::Test {
 protected:
  ManualAction action;
  RecordingHandler handler;
  std::shared_ptr<ScriptedJob> job = std::make_shared<ScriptedJob>();
  ScopedDrain drain;
};

TEST(StepControl, RoutesEachResult) {
  using Method = Detail::ObjectMethodHandler<ScriptedJob>::Method;
  const struct {
    Common::ErrorCode stepEnd;
    Method next, onFailure;
    Common::ErrorCode methodReturns;
    Codes methodSaw, result;
  } cases[] = {
      {0, {}, {}, 8, {}, {}},
      {7, {}, {}, 8, {}, {7}},
      {0, &ScriptedJob::Plain, {}, 8, {0}, {}},
      {0, &ScriptedJob::Fallible, &ScriptedJob::Taking, 8, {0}, {8}},
      {0, &ScriptedJob::Fallible, {}, 0xF90003, {0}, {}},
      {7, &ScriptedJob::Fallible, {}, 8, {}, {7}},
      {7, &ScriptedJob::Taking, {}, 0, {7}, {}},
      {7, &ScriptedJob::Fallible, &ScriptedJob::Taking, 8, {7}, {8}},
      {7, {}, &ScriptedJob::Taking, 0, {7}, {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    ManualAction action;
    RecordingHandler handler;
    Codes methodSaw;
    const auto job = std::make_shared<ScriptedJob>();
    job->body = [&](const Common::Error& previous) {
      methodSaw.push_back(previous.GetCode());
      return Failure(test.methodReturns);
    };
    job->InitializeSteps(handler, test.onFailure);
    job->PerformStep(action, test.next);
    action.Complete(Failure(test.stepEnd));
    EXPECT_EQ(methodSaw, test.methodSaw);
    EXPECT_EQ(CodesOf(handler.Result()), test.result);
  }
}

TEST(StepControl, ReportsWhatAMethodThrows) {
  for (const Thrower& thrower : Throwers) {
    RecordingHandler handler;
    const auto job = std::make_shared<ScriptedJob>();
    job->body = [&](const Common::Error&) { return thrower.raise(), Common::Success; };
    job->InitializeSteps(handler);
    job->PerformStep(*MakeImmediateSuccessAction(), &ScriptedJob::Plain);
    EXPECT_EQ(CodesOf(handler.Result()), thrower.codes);
    EXPECT_TRUE(handler.Result().GetMessage().starts_with(u"The operation 'Step' has failed"));
  }
}

TEST_F(Steps, InlineStepsDoNotDeepenTheStack) {
  StackProbe stack;
  int steps = 0;
  job->body = [&](const Common::Error&) {
    stack.Sample();
    if (++steps < 10'000) {
      job->PerformStep(*MakeImmediateSuccessAction(), &ScriptedJob::Plain);
    }
    return Common::Success;
  };
  job->InitializeSteps(handler);
  job->PerformStep(*MakeImmediateSuccessAction(), &ScriptedJob::Plain);
  EXPECT_EQ(handler.Await(), Common::Success);
  EXPECT_EQ(steps, 10'000);
  EXPECT_TRUE(stack.StayedFlat());
}

TEST_F(Steps, InlineFailuresRetriedByTheFailureHandlerDoNotDeepenTheStack) {
  StackProbe stack;
  const std::unique_ptr<Action> failing = MakeImmediateResultAction(Failure(7));
  int retries = 0;
  job->body = [&](const Common::Error& previous) {
    stack.Sample();
    EXPECT_EQ(CodesOf(previous), Codes{7});
    if (++retries < 100'000) {
      job->PerformStep(*failing, &ScriptedJob::Plain);
      return Common::Success;
    }
    return previous;
  };
  job->InitializeSteps(handler, &ScriptedJob::Taking);
  job->PerformStep(*failing, &ScriptedJob::Plain);
  EXPECT_EQ(CodesOf(handler.Await()), Codes{7});
  EXPECT_EQ(retries, 100'000);
  EXPECT_TRUE(stack.StayedFlat());
}

TEST_F(Steps, AFailureHandlerMayRollBackAfterACancel) {
  job->body = [&](const Common::Error& previous) {
    EXPECT_EQ(CodesOf(previous), (Codes{0xF90004, 0xF90002}));
    job->PerformStep(action);
    return Common::Success;
  };
  job->InitializeSteps(handler, &ScriptedJob::Taking, job.get());
  job->PerformStep(action, &ScriptedJob::Plain);
  job->Cancel();
  EXPECT_EQ(handler.Count(), 0U);
  action.Complete();
  EXPECT_EQ(handler.Result(), Common::Success);
}

TEST_F(Steps, AMethodThatStartsAStepMustNotFail) {
  const AssertionRecorder assertions;
  job->body = [&](const Common::Error&) { return job->PerformStep(action), Failure(8); };
  job->InitializeSteps(handler);
  job->PerformStep(*MakeImmediateSuccessAction(), &ScriptedJob::Fallible);
  action.Complete();
  EXPECT_EQ(handler.Result(), Common::Success);
  EXPECT_THAT(assertions.Conditions(), ElementsAre(HasSubstr("Logic broken")));
}

TEST_F(Steps, ADroppedJobLivesUntilItsHandlerHasReturned) {
  const std::weak_ptr<Job> watch = job;
  RecordingHandler last([&](const Common::Error&) { EXPECT_FALSE(watch.expired()); });
  job->InitializeSteps(last);
  job->PerformStep(action);
  job.reset();
  action.Complete();
  EXPECT_EQ(last.Count(), 1U);
  EXPECT_TRUE(watch.expired());
}

TEST_F(Steps, APendingJobStartsOnlyOnce) {
  PendingJobAction pending(job);
  EXPECT_EQ(pending.Perform(handler), job);
  EXPECT_EQ(handler.Result(), Common::Success);
  EXPECT_EQ(CodesOf(PerformAndAwait(pending)), Codes{0xF90001});
}

TEST_F(Steps, AMethodHandlerNeedsAnObjectAndAMethod) {
  const AssertionRecorder assertions;
  Detail::ObjectMethodHandler<ScriptedJob> methodHandler;
  EXPECT_EQ(CodesOf(methodHandler.HandleResult(Failure(7))), Codes{7});
  EXPECT_EQ(assertions.Count(), 1U);
  EXPECT_EQ(methodHandler.HandleResult(Common::Success), Common::Success);
  EXPECT_EQ(assertions.Count(), 3U);

  methodHandler.SetObject(job.get());
  EXPECT_EQ(CodesOf(methodHandler.HandleResult(Common::Success)), Codes{0xF90001});
}

}  // namespace
}  // namespace Async
