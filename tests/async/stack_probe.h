#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>

namespace Testing {

// Measures how far apart on any one thread's stack its Sample() calls are.
class StackProbe {
 public:
  void Sample() {
    const auto address = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    const std::lock_guard lock(mutex_);
    const std::uintptr_t first = firstByThread_.try_emplace(std::this_thread::get_id(), address).first->second;
    spread_ = std::max(spread_, std::max(first, address) - std::min(first, address));
  }

  // True unless the calls have nested by the hundreds.
  bool StayedFlat() const { return spread_ < std::size_t{16} * 1024; }

 private:
  std::mutex mutex_;
  std::map<std::thread::id, std::uintptr_t> firstByThread_;
  std::uintptr_t spread_ = 0;
};

}  // namespace Testing
