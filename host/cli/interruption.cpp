#include "host/cli/interruption.h"

#include <csignal>
#include <cstdio>
#include <utility>

#include "host/cli/errors.h"

namespace Host {
namespace {

sigset_t InterruptSignal() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  return signals;
}

}  // namespace

Interruption::Interruption() {
  const sigset_t signals = InterruptSignal();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  thread_ = std::thread([this] { AwaitSignal(); });
}

Interruption::~Interruption() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  pthread_kill(thread_.native_handle(), SIGINT);
  thread_.join();
}

Answer Interruption::Run(const StartRequest& start) {
  ThrowIfInterrupted();
  Answer answer = RunRequest([&](Vorel::Zat::ItemConsumer& consumer, Async::ActionHandler& handler) {
    std::shared_ptr<Async::Job> job = start(consumer, handler);
    Watch(job);
    return job;
  });
  Watch(nullptr);
  ThrowIfInterrupted();
  return answer;
}

void Interruption::AwaitSignal() {
  const sigset_t signals = InterruptSignal();
  for (int number = 0; sigwait(&signals, &number) == 0;) {
    const std::lock_guard lock(mutex_);
    if (closing_) {
      return;
    }
    if (std::exchange(interrupted_, true)) {
      pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
      raise(SIGINT);
    }
    // A job that waits for a silent server notices only when that wait is over.
    std::fputs("quarrin-host: Cancelling; press Ctrl-C again to quit at once.\n", stderr);
    if (job_ != nullptr) {
      job_->Cancel();
    }
  }
}

void Interruption::Watch(std::shared_ptr<Async::Job> job) {
  const std::lock_guard lock(mutex_);
  job_ = std::move(job);
  if (interrupted_ && job_ != nullptr) {
    job_->Cancel();
  }
}

void Interruption::ThrowIfInterrupted() {
  const std::lock_guard lock(mutex_);
  if (interrupted_) {
    throw MakeInterruptedError();
  }
}

Common::Error MakeInterruptedError() {
  return {Errors::Interrupted, u"Cancelled.", QUARRIN_HERE};
}

}  // namespace Host
