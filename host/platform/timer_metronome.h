#pragma once

#include <chrono>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "async/metronome.h"
#include "host/platform/run_counter.h"

namespace Host {

// Beats for each wait one period after it began, on a thread of its own. A cancel completes the wait on the cancelling
// thread. The metronome must outlive its waits.
class TimerMetronome final : public Async::Metronome {
 public:
  TimerMetronome(std::chrono::milliseconds period, RunCounter& runs) : period_(period), runs_(runs) {}
  ~TimerMetronome() override;

  std::shared_ptr<Async::Job> WaitBeat(Async::ActionHandler& handler) override;

 private:
  class BeatJob;

  using Waits = std::list<std::shared_ptr<BeatJob>>;

  // True for the one caller that takes `job` off the list, which must then complete it.
  bool Withdraw(BeatJob& job);
  void Serve();

  const std::chrono::milliseconds period_;
  RunCounter& runs_;

  std::mutex mutex_;  // Guards the members below.
  std::condition_variable wakeUp_;
  Waits waits_;  // In the order of their beats.
  bool stopping_ = false;
  std::thread thread_;  // Started by the first wait.
};

}  // namespace Host
