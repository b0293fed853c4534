#include "host/platform/run_counter.h"

namespace Host {

RunCounter::Token RunCounter::Open() noexcept {
  const std::lock_guard lock(mutex_);
  ++open_;
  return Token(this);
}

void RunCounter::Closer::operator()(RunCounter* counter) const noexcept {
  const std::lock_guard lock(counter->mutex_);
  if (--counter->open_ == 0) {
    counter->noneOpen_.notify_all();
  }
}

void RunCounter::WaitUntilNoneIsOpen() {
  std::unique_lock lock(mutex_);
  noneOpen_.wait(lock, [this] { return open_ == 0; });
}

}  // namespace Host
