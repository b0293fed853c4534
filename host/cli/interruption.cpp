/*
 * Cancels the running job on the first Ctrl-C and ends the process on the second. SIGINT is
 * blocked and read from a descriptor by a thread of its own, so it is handled in ordinary code and
 * not in a signal handler. That thread and the callers of Run share the job and three flags under
 * one mutex. Run registers its job through Watch, AwaitSignal cancels it, and Close or the
 * destructor marks the end.
 */
#include "host/cli/interruption.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <system_error>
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

bool IsIgnored(int signal) {
  struct sigaction action {};
  sigaction(signal, nullptr, &action);
  return action.sa_handler == SIG_IGN;
}

Descriptor Check(int number, const char* call) {
  if (number < 0) {
    throw std::system_error(errno, std::generic_category(), call);
  }
  return Descriptor(number);
}

}  // namespace

Interruption::Interruption() {
  if (IsIgnored(SIGINT)) {
    return;
  }
  const sigset_t signals = InterruptSignal();
  // Threads inherit this mask, so those started later leave the signal to the descriptor. An
  // unblocked SIGINT would take its default action instead of waiting to be read.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  signals_ = Check(signalfd(-1, &signals, SFD_CLOEXEC), "signalfd");
  wakeUp_ = Check(eventfd(0, EFD_CLOEXEC), "eventfd");
  thread_ = std::thread([this] { AwaitSignal(); });
}

Interruption::~Interruption() {
  if (!thread_.joinable()) {
    return;
  }
  {
    // The lock must be released before the join, since AwaitSignal takes the same mutex.
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = write(wakeUp_.Get(), &one, sizeof one);
  thread_.join();
}

Answer Interruption::Run(const StartRequest& start) {
  ThrowIfInterrupted();
  Answer answer = RunRequest([&](Vorel::Zat::ItemConsumer& consumer, Async::ActionHandler& handler) {
    std::shared_ptr<Async::Job> job = start(consumer, handler);
    // Ctrl-C may come after the check above but before the job is known; Watch then cancels the
    // job as it is registered.
    Watch(job);
    return job;
  });
  Watch(nullptr);
  // An answer that was completed in spite of Ctrl-C is dropped here.
  ThrowIfInterrupted();
  return answer;
}

void Interruption::AwaitSignal() {
  const sigset_t signals = InterruptSignal();
  while (true) {
    pollfd sources[] = {{signals_.Get(), POLLIN, 0}, {wakeUp_.Get(), POLLIN, 0}};
    if (poll(sources, std::size(sources), -1) < 0) {
      if (errno == EINTR) {
        continue;
      }
      return;
    }
    if (sources[1].revents != 0) {
      return;
    }
    signalfd_siginfo received{};
    if (read(signals_.Get(), &received, sizeof received) != sizeof received) {
      continue;
    }
    const std::lock_guard lock(mutex_);
    // The exchange returns the former value: false for the first Ctrl-C, which goes on to cancel,
    // and true for the second. Once unblocked in this thread, the raised SIGINT ends the process
    // by its default action.
    if (std::exchange(interrupted_, true)) {
      pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
      raise(SIGINT);
    }
    // The program has said already whether it was cancelled.
    if (closing_) {
      continue;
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

Common::Error Interruption::Close() {
  const std::lock_guard lock(mutex_);
  closing_ = true;
  return interrupted_ && !thrown_ ? MakeInterruptedError() : Common::Success;
}

void Interruption::ThrowIfInterrupted() {
  const std::lock_guard lock(mutex_);
  if (interrupted_) {
    thrown_ = true;
    throw MakeInterruptedError();
  }
}

Common::Error MakeInterruptedError() {
  return {Errors::Interrupted, u"Cancelled.", QUARRIN_HERE};
}

}  // namespace Host
