/*
 * Checks the host's service for asynchronous work: where work runs, how cancels and exceptions
 * travel, when a metronome beats, and what draining waits for. A test starts work or waits for a
 * beat with a RecordingHandler, and then looks at the result after Await or DrainAsyncService.
 * Work and handlers are mostly locals that the service uses from other threads, so they must
 * outlive all that was started.
 */
#include "host/platform/async_service.h"

#include <array>
#include <chrono>
#include <functional>
#include <latch>
#include <stdexcept>
#include <thread>

#include <gmock/gmock.h>

#include "async/error.h"
#include "async/work.h"
#include "tests/support/async_services.h"

namespace Host {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

// Cancel just counts and does not stop the body, so a test has to let the body end by other means.
// The count is atomic because cancels may come from several threads.
class ScriptedWork final : public Async::Work {
 public:
  explicit ScriptedWork(std::function<Common::Error()> body) : body_(std::move(body)) {}

  Common::Error Execute() override { return body_(); }
  void Cancel() override { ++cancels; }

  std::atomic<int> cancels = 0;

 private:
  const std::function<Common::Error()> body_;
};

Async::Metronome& MetronomeOf(int period) {
  return *Async::GetService()->GetMetronomeSource()->GetMetronome(period);
}

TEST(AsyncService, CanBeTakenAway) {
  const ScopedAsyncService none(nullptr);
  EXPECT_EQ(Async::GetService(), nullptr);
}

TEST(AsyncService, RunsWorkOnAnotherThreadAndPassesCancelsOnUntilItEnds) {
  std::latch cancelled(1);
  ScriptedWork work([&, caller = std::this_thread::get_id()] {
    EXPECT_NE(std::this_thread::get_id(), caller);
    cancelled.wait();
    return Failure(7);
  });
  std::shared_ptr<Async::Job> job;
  // The work has ended by now, so this cancel must not reach it. It comes from another thread
  // while the handler still runs, and would hang the join if Cancel waited for the handler.
  RecordingHandler handler([&](const Common::Error&) { std::jthread([&] { job->Cancel(); }).join(); });
  // Declared after all that the work uses, and so destroyed before it.
  ScopedDrain drain;

  job = Async::GetService()->Execute(work, handler);
  job->Cancel();
  // Until here the work cannot end, so the first cancel surely meets it running, and `job` is set
  // before the handler reads it.
  cancelled.count_down();
  EXPECT_EQ(CodesOf(handler.Await()), Codes{7});
  EXPECT_EQ(work.cancels, 1);
}

TEST(AsyncService, StartsWorkWhileAllItsThreadsAreBlocked) {
  std::array<RecordingHandler, 64> handlers;
  std::latch allStarted(handlers.size());
  // No execution gets past the latch before all 64 have begun. A service that queued work behind a
  // fixed, smaller number of threads would hang here.
  ScriptedWork work([&] { return allStarted.arrive_and_wait(), Common::Success; });
  ScopedDrain drain;
  for (RecordingHandler& handler : handlers) {
    Async::GetService()->Execute(work, handler);
  }
  EXPECT_EQ(handlers.front().Await(), Common::Success);
}

TEST(AsyncService, ReportsWhatWorkThrowsAndSurvivesAThrowingHandler) {
  ScriptedWork work([]() -> Common::Error { throw std::runtime_error("abc"); });
  Common::Error result;
  // Keeps the error before throwing it. The drain below must still return, and `result` is read
  // only after it.
  RecordingHandler handler([&](const Common::Error& error) { result = error, throw error; });
  Async::GetService()->Execute(work, handler);
  DrainAsyncService();
  EXPECT_EQ(CodesOf(result), Codes{0xF90007});
}

TEST(AsyncService, DrainingCoversFollowUpsAndTheReleaseOfWork) {
  std::weak_ptr<Async::Work> watch;
  std::shared_ptr<Async::Job> job;
  RecordingHandler afterWork([&](const Common::Error&) { EXPECT_FALSE(watch.expired()); });
  RecordingHandler afterBeat([&](const Common::Error&) {
    auto work = std::make_shared<ScriptedWork>([] { return Common::Success; });
    watch = work;
    job = Async::GetService()->Execute(std::move(work), afterWork);
  });
  // The job is dropped at once, which must not call off the beat. The beat then starts work while
  // the drain is already waiting, and the drain has to cover that too.
  MetronomeOf(5).WaitBeat(afterBeat);
  DrainAsyncService();
  EXPECT_EQ(afterWork.Count(), 1U);
  // `job` still exists here, so a job must not keep its work alive.
  EXPECT_TRUE(watch.expired());
}

TEST(HostMetronome, BeatsAfterItsPeriodInMilliseconds) {
  RecordingHandler handler;
  const auto start = std::chrono::steady_clock::now();
  const auto job = MetronomeOf(60).WaitBeat(handler);
  EXPECT_EQ(handler.Await(), Common::Success);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 60ms);
  job->Cancel();
  EXPECT_EQ(handler.Count(), 1U);
}

TEST(HostMetronome, ACancelCompletesAtOnce) {
  RecordingHandler handler;
  // An hour, so the completion can only stem from the cancel, and the drain must not wait for the
  // beat.
  const auto job = MetronomeOf(3'600'000).WaitBeat(handler);
  job->Cancel();
  job->Cancel();
  EXPECT_TRUE(Async::IsCancelled(handler.Result()));
  DrainAsyncService();
}

}  // namespace
}  // namespace Host
