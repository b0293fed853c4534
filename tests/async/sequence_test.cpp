/*
 * Checks the actions that run others one after another: RunCyclic(), ActionSequence and Journal.
 * Actions that finish inline must be run in a loop and not by recursion, which the stack probe
 * verifies over 100'000 steps. Manual actions hold a run open, so that tests can cancel it, drop
 * its handles or add waits in between. In the journal tests the letters in `order` show which
 * handler was called when.
 */
#include <string>

#include <gmock/gmock.h>

#include "async/action_adaptor.h"
#include "async/action_sequence.h"
#include "async/cyclic_runner.h"
#include "async/error.h"
#include "async/immediate_action.h"
#include "async/journal.h"
#include "async/synchronous_action.h"
#include "tests/async/stack_probe.h"
#include "tests/support/async_services.h"

namespace Async {
namespace {

using namespace Testing;

// Succeeds inline `successes` times, and then fails with error 7.
std::shared_ptr<Action> CountDown(int successes, int& runs, StackProbe& stack) {
  return MakeSynchronousAction([successes, &runs, &stack] {
    stack.Sample();
    // With 100'000 successes, run 100'001 is the first to fail. `runs` and `stack` are captured by
    // reference and must outlive the action.
    return ++runs <= successes ? Common::Success : Failure(7);
  });
}

TEST(CyclicRunner, RepeatsInlineSuccessesWithoutDeepeningTheStack) {
  int runs = 0;
  StackProbe stack;
  RecordingHandler handler;
  RunCyclic(CountDown(100'000, runs, stack), handler);
  EXPECT_EQ(CodesOf(handler.Result()), (Codes{0xF90004, 7}));
  EXPECT_EQ(runs, 100'001);
  EXPECT_TRUE(stack.StayedFlat());
}

TEST(CyclicRunner, GoesOnWithoutItsHandleAndIsFreedAtTheEnd) {
  const auto action = std::make_shared<ManualAction>();
  RecordingHandler handler;
  // Only a weak pointer is kept, so from here on the run has to keep itself alive. It must let go
  // after the failure, or the pointer would not expire.
  const std::weak_ptr<Job> job = RunCyclic(action, handler);
  action->Complete();
  action->Complete();
  action->Complete(Failure(7));
  EXPECT_EQ(action->PerformCount(), 3);
  EXPECT_EQ(CodesOf(handler.Result()), Codes{7});
  EXPECT_TRUE(job.expired());
}

TEST(CyclicRunner, ACancelThatOneRunIgnoresEndsTheNext) {
  const auto action = std::make_shared<ManualAction>(ManualAction::OnCancel::Ignore);
  RecordingHandler handler;
  // The action ignores the cancel and later succeeds. The runner has to remember the cancel and
  // end the cycle instead of performing the action a second time.
  RunCyclic(action, handler)->Cancel();
  action->Complete();
  EXPECT_EQ(action->PerformCount(), 1);
  EXPECT_EQ(CodesOf(handler.Result()), Codes{0xF90002});
}

TEST(ActionSequence, AnEmptyOneSucceedsAtOnce) {
  ActionSequence sequence;
  // A null action is skipped, so the sequence stays empty and Perform() has no job to return.
  sequence.Execute(nullptr);
  RecordingHandler handler;
  EXPECT_EQ(sequence.Perform(handler), nullptr);
  EXPECT_EQ(handler.Result(), Common::Success);
}

TEST(ActionSequence, RunsInlineActionsWithoutDeepeningTheStack) {
  int runs = 0;
  StackProbe stack;
  ScopedDrain drain;
  ActionSequence sequence;
  const auto action = CountDown(100'000, runs, stack);
  for (int i = 0; i < 100'000; ++i) {
    sequence.Execute(action);
  }
  EXPECT_EQ(PerformAndAwait(sequence), Common::Success);
  EXPECT_EQ(runs, 100'000);
  EXPECT_TRUE(stack.StayedFlat());
}

TEST(ActionSequence, EndsAtTheFirstFailureWhichABreakCodeTurnsIntoSuccess) {
  const struct {
    bool cyclic;
    // The code that ends a sequence early is found among the causes, below error 7. 0xF9000E turns
    // the failure into success in both modes, 0xF9000F only in a cyclic run; in a plain one it
    // remains an ordinary failure.
    Common::ErrorCode cause;
    Codes result;
  } cases[] = {
      {false, 8, {0xF90004, 7, 8}}, {false, 0xF9000E, {}}, {false, 0xF9000F, {0xF90004, 7, 0xF9000F}},
      {true, 8, {0xF90004, 7, 8}},  {true, 0xF9000E, {}},  {true, 0xF9000F, {}},
  };
  for (const auto& test : cases) {
    const ScopedAsyncService none(nullptr);
    const std::string expected = test.cyclic ? "abcab" : "ab";
    std::string order;
    ActionSequence sequence;
    for (const char name : {'a', 'b', 'c'}) {
      sequence.Execute(MakeSynchronousAction([&, name] {
        order += name;
        // Fails when the order has its expected length: at the first 'b' of a plain run, and at
        // the 'b' of the second round, "abcab", of a cyclic one.
        return order.size() == expected.size() ? Failure(7).WithCause(Failure(test.cause)) : Common::Success;
      }));
    }
    RecordingHandler handler;
    test.cyclic ? sequence.PerformCyclic(handler) : sequence.Perform(handler);
    EXPECT_EQ(order, expected);
    EXPECT_EQ(CodesOf(handler.Result()), test.result);
  }
}

TEST(ActionSequence, ACancelReachesTheRunningActionAndSparesTheRest) {
  const auto action = std::make_shared<ManualAction>();
  ActionSequence sequence;
  for (int i = 0; i < 3; ++i) {
    sequence.Execute(action);
  }
  RecordingHandler handler;
  const auto job = sequence.Perform(handler);
  action->Complete();
  job->Cancel();
  EXPECT_EQ(action->PerformCount(), 2);
  EXPECT_TRUE(IsCancelled(handler.Result()));
}

class JournalTest : public testing::Test {
 protected:
  JournalTest() { journal->Execute(action); }

  RecordingHandler Noting(char name) {
    // Returned as a prvalue, the handler is constructed directly in its destination, so it is
    // neither copied nor moved.
    return RecordingHandler([this, name](const Common::Error&) { order += name; });
  }

  const ManualService service;
  const std::shared_ptr<ManualAction> action = std::make_shared<ManualAction>();
  std::unique_ptr<Journal> journal = std::make_unique<Journal>();
  std::string order;
  RecordingHandler handler = Noting('h');
  RecordingHandler completionWait = Noting('c');
  RecordingHandler resultWait = Noting('r');
};

TEST_F(JournalTest, CompletesItsHandlerAndThenItsWaitsThoughAllHandlesAreDropped) {
  journal->MakeResultWaitAction()->Perform(resultWait);
  journal->Perform(handler);
  // Cancelling a completion wait does not end it: 'c' is noted only when the run is over, and with
  // success. The result wait was added before the run began and still receives error 7.
  journal->MakeCompletionWaitAction()->Perform(completionWait)->Cancel();
  journal.reset();
  EXPECT_EQ(order, "");

  action->Complete(Failure(7));
  EXPECT_EQ(order, "hcr");
  EXPECT_EQ(CodesOf(handler.Result()), Codes{7});
  EXPECT_EQ(completionWait.Result(), Common::Success);
  EXPECT_EQ(CodesOf(resultWait.Result()), Codes{7});
  // Only the fixture still owns the action, so the finished run has freed its share.
  EXPECT_EQ(action.use_count(), 1);
}

TEST_F(JournalTest, WaitsWatchOnlyTheFirstRun) {
  RecordingHandler second = Noting('2');
  journal->Perform(handler);
  const auto secondJob = journal->Perform(second);
  journal->MakeResultWaitAction()->Perform(resultWait);
  // The second run ends as cancelled, but the result wait stays pending, because it follows the
  // first run. It gets 7, as does a wait made after the end.
  secondJob->Cancel();
  action->Complete(Failure(7));
  EXPECT_EQ(order, "2hr");
  EXPECT_EQ(CodesOf(resultWait.Result()), Codes{7});
  EXPECT_EQ(CodesOf(PerformAndAwait(*journal->MakeResultWaitAction())), Codes{7});
}

TEST_F(JournalTest, ReadsAFutureWhenItsTurnComes) {
  const Future<std::unique_ptr<Action>> future;
  journal->AddFuture(future);
  journal->Perform(handler);
  action->Complete();
  // The future was still empty when the first action finished, which fails the run with 0xF90001.
  // The second run finds the value that was set after AddFuture(), so the future is read at its
  // turn and not when it is added.
  EXPECT_EQ(CodesOf(handler.Result()), (Codes{0xF90004, 0xF90001}));

  RecordingHandler second;
  journal->Perform(second);
  *future.Value() = MakeImmediateResultAction(Failure(7));
  action->Complete();
  EXPECT_EQ(CodesOf(second.Result()), (Codes{0xF90004, 7}));
}

}  // namespace
}  // namespace Async
