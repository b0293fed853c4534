/*
 * Races completions, cancels and dropped handles against each other over five ways to wrap an
 * inner action. `Starts` holds these ways, and the tests take them in turn. The first test lines
 * up three threads on each run, the second lets a real service complete the action while Perform()
 * may still be running, and the third adds waits to a journal that is just finishing. A run must
 * complete exactly once, without an unexpected failure or an assertion.
 */
#include <array>
#include <barrier>
#include <thread>

#include <gmock/gmock.h>

#include "async/action_adaptor.h"
#include "async/action_sequence.h"
#include "async/cancel_disabling_action.h"
#include "async/cyclic_runner.h"
#include "async/job_composition.h"
#include "async/journal.h"
#include "tests/support/assertion_recorder.h"
#include "tests/support/async_services.h"

namespace Async {
namespace {

using namespace Testing;

// The outer part of a run, started over `inner`.
using Start = std::shared_ptr<Job> (*)(const std::shared_ptr<Action>& inner, ActionHandler& handler);

class TwoSteps final : public JobComposition<TwoSteps> {
 public:
  explicit TwoSteps(std::shared_ptr<Action> action) : action_(std::move(action)) {}

  void Start(ActionHandler& handler) {
    InitializeSteps(handler, {}, this);
    PerformStep(*action_, &TwoSteps::Second);
  }

 private:
  void Second() { PerformStep(*action_); }

  const std::shared_ptr<Action> action_;
};

const std::array<Start, 5> Starts = {
    [](const std::shared_ptr<Action>& inner, ActionHandler& handler) { return RunCyclic(inner, handler); },
    [](const std::shared_ptr<Action>& inner, ActionHandler& handler) {
      // The sequence is gone when this function returns, so the run itself has to keep what it
      // needs of it. The same holds for the journal below.
      ActionSequence sequence;
      sequence.Execute(inner);
      sequence.Execute(inner);
      return sequence.Perform(handler);
    },
    [](const std::shared_ptr<Action>& inner, ActionHandler& handler) {
      Journal journal;
      journal.Execute(inner);
      journal.Execute(inner);
      return journal.Perform(handler);
    },
    [](const std::shared_ptr<Action>& inner, ActionHandler& handler) {
      return PendingJobAction(std::make_shared<TwoSteps>(inner)).Perform(handler);
    },
    [](const std::shared_ptr<Action>& inner, ActionHandler& handler) {
      // The lambda refers to the caller's `inner`, so it must have run before that pointer goes
      // out of scope.
      return MakeCancelDisablingAction(MakeAction([&](ActionHandler& done) { return inner->Perform(done); }))
          ->Perform(handler);
    },
};

// Two threads cancel each run and drop their handles while a third completes its actions.
TEST(Races, CompletionTwoCancelsAndADroppedHandleCompleteEachRunOnce) {
  constexpr std::size_t Runs = 100'000;
  struct Run {
    ManualAction action;
    RecordingHandler handler;
    std::array<std::shared_ptr<Job>, 2> handles;
    std::atomic<int> arrived = 0;
  };
  using Batch = std::array<Run, 100>;

  const AssertionRecorder assertions;
  std::unique_ptr<Batch> batch;
  // Three lanes and the test's own thread. The first arrival hands a filled batch to the lanes,
  // the second hands it back, so `batch` is replaced only while no lane reads it. Both loops must
  // make the same 1000 rounds of 100 runs, or one side would wait forever.
  std::barrier<> phase(4);
  const auto lane = [&](auto event) {
    return std::jthread([&, event] {
      for (std::size_t done = 0; done < Runs; done += std::tuple_size_v<Batch>) {
        phase.arrive_and_wait();
        for (Run& run : *batch) {
          // Lines the lanes up, but does not wait for one that has lost its processor.
          ++run.arrived;
          // The relaxed load is enough because the counter only serves the timing; the barrier has
          // already published the run's data.
          for (int spin = 0; spin < 2000 && run.arrived.load(std::memory_order_relaxed) < 3; ++spin) {
          }
          event(run);
        }
        phase.arrive_and_wait();
      }
    });
  };
  const std::jthread lanes[] = {
      lane([](Run& run) { std::exchange(run.handles[0], nullptr)->Cancel(); }),
      lane([](Run& run) { std::exchange(run.handles[1], nullptr)->Cancel(); }),
      lane([](Run& run) { run.action.Complete(), run.action.Complete(); }),
  };

  std::size_t sound = 0;
  for (std::size_t started = 0; started < Runs;) {
    batch = std::make_unique<Batch>();
    for (Run& run : *batch) {
      // An aliasing pointer with an empty owner: it points to the action without owning it, as the
      // action lives inside the batch.
      const std::shared_ptr<Action> inner(std::shared_ptr<void>(), &run.action);
      run.handles.fill(Starts[started++ % Starts.size()](inner, run.handler));
    }
    phase.arrive_and_wait();
    phase.arrive_and_wait();
    Host::DrainAsyncService();
    for (const Run& run : *batch) {
      sound += run.handler.Count() == 1 && !IsUnexpectedFailure(run.handler.Result()) ? 1 : 0;
    }
  }
  EXPECT_EQ(sound, Runs);
  EXPECT_THAT(assertions.Conditions(), testing::IsEmpty());
}

TEST(Races, CompletionAndCancelMayOvertakePerform) {
  class Succeed final : public Work {
    Common::Error Execute() override { return Common::Success; }
    void Cancel() override {}
  } work;

  const AssertionRecorder assertions;
  ScopedDrain drain;
  const std::shared_ptr<Action> inner =
      MakeAction([&](ActionHandler& handler) { return GetService()->Execute(work, handler); });
  for (std::size_t run = 0; run < 5000; ++run) {
    RecordingHandler handler;
    const auto job = Starts[run % Starts.size()](inner, handler);
    // Every third run gives the service a head start. As 3 and 5 share no factor, each entry of
    // Starts meets both timings. The cancel is essential for RunCyclic(), which would repeat the
    // successful work forever.
    if (run % 3 == 0) {
      std::this_thread::yield();
    }
    job->Cancel();
    ASSERT_FALSE(IsUnexpectedFailure(handler.Await()));
  }
  EXPECT_THAT(assertions.Conditions(), testing::IsEmpty());
}

TEST(Races, EveryWaitSeesTheResultOfTheJournal) {
  for (int round = 0; round < 500; ++round) {
    const auto action = std::make_shared<ManualAction>();
    Journal journal;
    journal.Execute(action);
    RecordingHandler handler;
    journal.Perform(handler);

    std::array<RecordingHandler, 4> waits;
    RecordingHandler cancelled;
    const auto job = journal.MakeResultWaitAction()->Perform(cancelled);
    {
      const std::jthread completer([&] { action->Complete(Failure(7)); });
      for (RecordingHandler& wait : waits) {
        // A wait may be added before, during or after the completion and has to see error 7 each
        // time. Only the cancelled one may end either way.
        journal.MakeResultWaitAction()->Perform(wait);
      }
      job->Cancel();
    }
    for (const RecordingHandler& wait : waits) {
      ASSERT_EQ(CodesOf(wait.Await()), Codes{7});
    }
    ASSERT_THAT(cancelled.Await().GetCode(), testing::AnyOf(7U, 0xF90002U));
    Host::DrainAsyncService();
  }
}

}  // namespace
}  // namespace Async
