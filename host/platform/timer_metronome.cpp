#include "host/platform/timer_metronome.h"

#include <optional>
#include <utility>

#include "async/base_job.h"
#include "async/error.h"

namespace Host {

using Clock = std::chrono::steady_clock;

class TimerMetronome::BeatJob final : public Async::BaseJob {
 public:
  BeatJob(TimerMetronome& metronome, Async::ActionHandler& handler)
      : metronome_(metronome), handler_(handler), run_(metronome.runs_.Open()) {}

  void Cancel() override {
    if (metronome_.Withdraw(*this)) {
      Complete(Async::MakeCancelledError(QUARRIN_HERE));
    }
  }

  void Complete(const Common::Error& result) {
    const RunCounter::Token run = std::move(run_);
    Async::SafeFinishRun(handler_, result);
  }

  // Guarded by the metronome's mutex.
  Clock::time_point beat;
  std::optional<Waits::iterator> position;

 private:
  TimerMetronome& metronome_;
  Async::ActionHandler& handler_;
  RunCounter::Token run_;
};

TimerMetronome::~TimerMetronome() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    wakeUp_.notify_one();
  }
  if (thread_.joinable()) {
    thread_.join();
  }
}

std::shared_ptr<Async::Job> TimerMetronome::WaitBeat(Async::ActionHandler& handler) {
  const auto job = std::make_shared<BeatJob>(*this, handler);
  const std::lock_guard lock(mutex_);
  if (!thread_.joinable()) {
    thread_ = std::thread([this] { Serve(); });
  }
  job->beat = Clock::now() + period_;
  job->position = waits_.insert(waits_.end(), job);
  if (waits_.size() == 1) {
    wakeUp_.notify_one();
  }
  return job;
}

bool TimerMetronome::Withdraw(BeatJob& job) {
  const std::lock_guard lock(mutex_);
  const auto position = std::exchange(job.position, std::nullopt);
  if (position) {
    waits_.erase(*position);
  }
  return position.has_value();
}

void TimerMetronome::Serve() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (waits_.empty()) {
      wakeUp_.wait(lock);
    } else if (const Clock::time_point beat = waits_.front()->beat; Clock::now() < beat) {
      wakeUp_.wait_until(lock, beat);
    } else {
      const std::shared_ptr<BeatJob> job = waits_.front();
      lock.unlock();
      if (Withdraw(*job)) {
        job->Complete(Common::Success);
      }
      lock.lock();
    }
  }
}

}  // namespace Host
