#include <functional>
#include <string>
#include <thread>

#include <gmock/gmock.h>

#include "async/synchronization_fork.h"
#include "async/tail_recursion_controller.h"
#include "async/waiting_handler.h"
#include "tests/support/assertion_recorder.h"
#include "tests/support/async_services.h"
#include "tests/support/trace_recorder.h"

namespace Async {
namespace {

using namespace Testing;
using testing::ElementsAre;

class NotingCallback final : public ScopedSynchronizationCallback {
 public:
  NotingCallback(std::string& asked, char name, bool stopsTheWalk = false)
      : asked_(asked), name_(name), stopsTheWalk_(stopsTheWalk) {}

  bool Synchronize(void* /*context*/) override {
    asked_ += name_;
    return stopsTheWalk_;
  }

 private:
  std::string& asked_;
  const char name_;
  const bool stopsTheWalk_;
};

TEST(SynchronizationChain, IsAskedInnermostFirstUntilACallbackStopsTheWalk) {
  std::string asked;
  const NotingCallback a(asked, 'a');
  {
    const NotingCallback b(asked, 'b', /*stopsTheWalk=*/true);
    const NotingCallback c(asked, 'c');
    RequestSynchronization(nullptr);
    std::jthread([] { RequestSynchronization(nullptr); }).join();
  }
  RequestSynchronization(nullptr);
  EXPECT_EQ(asked, "cba");
}

TEST(SynchronizationChain, ServesRequestsWhenASuspensionEnds) {
  std::string asked;
  const NotingCallback a(asked, 'a');
  NotingCallback b(asked, 'b');
  ChangeSuspension(b, 1);
  RequestSynchronization(nullptr);
  {
    NotingCallback c(asked, 'c');
    RequestSynchronization(nullptr);
    EXPECT_EQ(asked, "");
    ChangeSuspension(c, -1);
    EXPECT_EQ(asked, "c");
  }
  EXPECT_EQ(asked, "cba");
}

TEST(SynchronizationChain, AScopeLeavesTheChainThatItJoined) {
  std::string asked;
  auto callback = std::make_unique<NotingCallback>(asked, 'a');
  {
    const ScopedAsyncService none(nullptr);
    callback.reset();
  }
  EXPECT_EQ(GetSynchronizationCallbackStorage().Get(), nullptr);
}

class FailingFork final : public SynchronizationFork {
  class Fail final : public Work {
    Common::Error Execute() override { return Failure(7); }
    void Cancel() override {}
  };

  bool IsDetachmentNeeded(void* context) override { return context == nullptr ? true : throw Failure(8); }
  std::unique_ptr<Work> MakeDetachedWork() override { return std::make_unique<Fail>(); }
};

TEST(SynchronizationFork, TracesTheFailureOfItsWorkWhereverThatRuns) {
  const TraceRecorder trace;
  ManualService service;
  EXPECT_FALSE(FailingFork().TrySynchronize());
  EXPECT_EQ(trace.Records().size(), 0U);
  service.RunAll();

  const ScopedAsyncService none(nullptr);
  EXPECT_FALSE(FailingFork().TrySynchronize());
  ASSERT_EQ(trace.Records().size(), 2U);
  for (const auto& record : trace.Records()) {
    EXPECT_EQ(std::pair(record.level, CodesOf(record.error)), std::pair(1, Codes{7}));
  }
}

TEST(WaitingHandler, WaitsForItsResultEvenIfACallbackThrows) {
  FailingFork fork;
  WaitingHandler handler(/*autoReset=*/false);
  const std::jthread completer([&] { handler.Completed(Failure(7)); });
  EXPECT_EQ(CodesOf(handler.Wait(&fork)), Codes{7});
  EXPECT_EQ(CodesOf(handler.Wait(&fork)), Codes{7});
}

class Listening : public testing::Test, protected MetronomeListener, protected Metronome {
 protected:
  std::shared_ptr<Job> WaitBeat(Async::ActionHandler& handler) override { return waits->Perform(handler); }
  void Beat() override { onBeat(); }

  std::unique_ptr<ManualAction> waits = std::make_unique<ManualAction>();
  std::function<void()> onBeat = [] { ADD_FAILURE() << "Unexpected beat."; };
  const AssertionRecorder assertions;
};

TEST_F(Listening, AStopCancelsTheWaitForGood) {
  Stop();
  EXPECT_TRUE(Start(*this));
  Stop();
  EXPECT_EQ(waits->CancelCount(), 1);
  EXPECT_FALSE(Start(*this));
  EXPECT_THAT(assertions.Conditions(), ElementsAre(R"(!"Metronome logic broken.")"));
}

TEST_F(Listening, ABeatThatThrowsStillEndsTheRun) {
  int beats = 0;
  onBeat = [&] { ++beats, throw Failure(7); };
  Start(*this);
  waits->Complete();
  Stop();
  EXPECT_EQ(beats, 1);
}

TEST_F(Listening, EveryStopWaitsForTheBeatToEnd) {
  waits = std::make_unique<ManualAction>(ManualAction::OnCancel::Ignore);
  bool beaten = false;
  onBeat = [&] { beaten = true; };
  Start(*this);
  const auto stop = [&] {
    Stop();
    EXPECT_TRUE(beaten);
  };
  const std::jthread stoppers[] = {std::jthread(stop), std::jthread(stop)};
  while (assertions.Count() == 0) {
    std::this_thread::yield();
  }
  waits->Complete();
}

// Each iteration runs the next of `script`.
class Loop final : public TailRecursionController, public std::enable_shared_from_this<Loop> {
 public:
  std::vector<std::function<void()>> script;
  std::atomic<std::size_t> iterations = 0;

 private:
  std::shared_ptr<void> KeepAlive() override { return shared_from_this(); }
  void Iterate() override { script.at(iterations++)(); }
};

class TailRecursion : public testing::Test {
 protected:
  const std::shared_ptr<Loop> loop = std::make_shared<Loop>();
  ScopedDrain drain;
};

TEST_F(TailRecursion, DefersARequestFromInsideTheLoopEvenPastAnException) {
  const ManualService service;
  loop->script = {[&] {
                    EXPECT_FALSE(loop->Continue());
                    EXPECT_EQ(loop->iterations, 1U);
                    throw Failure(7);
                  },
                  [] {}, [] {}};
  loop->Process();
  loop->Process();
  EXPECT_EQ(loop->iterations, 2U);
  EXPECT_TRUE(loop->Continue());
  EXPECT_EQ(loop->iterations, 3U);
}

TEST_F(TailRecursion, ARequestFromAnotherThreadRunsThere) {
  const auto first = std::this_thread::get_id();
  loop->script = {[&] { std::jthread([&] { EXPECT_TRUE(loop->Continue()); }).join(); },
                  [&] { EXPECT_NE(std::this_thread::get_id(), first); }};
  loop->Process();
  EXPECT_EQ(loop->iterations, 2U);
}

TEST_F(TailRecursion, ABlockingIterationHandsTheNextOneOver) {
  ManualService service;
  WaitingHandler completed(/*autoReset=*/true);
  loop->script = {[&] {
                    RequestSynchronization(nullptr);
                    EXPECT_EQ(service.PendingCount(), 0U);
                    loop->Continue();
                    completed.Completed(Common::Success);
                    EXPECT_EQ(completed.Wait(), Common::Success);
                    EXPECT_EQ(service.RunAll(), 1U);
                    EXPECT_EQ(loop->iterations, 2U);
                  },
                  [] {}};
  loop->Process();
  EXPECT_EQ(loop->iterations, 2U);
  EXPECT_FALSE(service.Beat()) << "The metronome must have been stopped.";
}

TEST_F(TailRecursion, WithoutAServiceTheNextIterationRunsBeforeTheThreadBlocks) {
  const ScopedAsyncService none(nullptr);
  WaitingHandler second(/*autoReset=*/true);
  loop->script = {[&] {
                    loop->Continue();
                    EXPECT_EQ(CodesOf(second.Wait()), Codes{7});
                  },
                  [&] { second.Completed(Failure(7)); }};
  loop->Process();
  EXPECT_EQ(loop->iterations, 2U);
}

TEST_F(TailRecursion, GoesOnWhenTheHostHasNoChainToOffer) {
  struct FailingService final : ManualService {
    SynchronizationCallbackStorage* GetSynchronizationCallbackStorage() override { throw Failure(7); }
  };
  const FailingService service;
  loop->script = {[&] { loop->Continue(); }, [] {}};
  loop->Process();
  EXPECT_EQ(loop->iterations, 2U);
}

TEST_F(TailRecursion, TheMetronomeHandsOverWhatASlowIterationHoldsUp) {
  RecordingHandler second;
  loop->script = {[&] {
                    loop->Continue();
                    EXPECT_EQ(second.Await(), Common::Success);
                  },
                  [&] { second.Completed(Common::Success); }};
  loop->Process();
  EXPECT_EQ(loop->iterations, 2U);
}

}  // namespace
}  // namespace Async
