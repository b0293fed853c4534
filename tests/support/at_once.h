#pragma once

#include <cstddef>
#include <latch>
#include <thread>
#include <vector>

namespace Testing {

// Calls `call(i)` for each i below `count`, each on a thread of its own, with all threads let go together so that the
// calls race. Returns when every call has returned.
template <typename Call>
void CallAtOnce(std::size_t count, const Call& call) {
  std::latch start(static_cast<std::ptrdiff_t>(count));
  std::vector<std::jthread> threads;
  threads.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    threads.emplace_back([&, i] {
      start.arrive_and_wait();
      call(i);
    });
  }
}

}  // namespace Testing
