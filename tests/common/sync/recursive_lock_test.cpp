#include "common/sync/recursive_lock.h"

#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

namespace Common {
namespace {

static_assert(std::is_trivially_destructible_v<RecursiveLock>,
              "A static lock must outlive the destructors that use it");

constexpr int ThreadCount = 4;
constexpr int Rounds = 5000;

// Loses counts unless the lock excludes other threads until its outermost level is released.
int CountUnderContention(RecursiveLock& lock) {
  int counter = 0;
  const auto count = [&] {
    for (int round = 0; round < Rounds; ++round) {
      const std::lock_guard outer(lock);
      const int seen = counter;
      { const std::lock_guard inner(lock); }
      if (round % 512 == 0) {
        std::this_thread::yield();
      }
      counter = seen + 1;
    }
  };
  std::vector<std::jthread> threads(ThreadCount);
  for (std::jthread& thread : threads) {
    thread = std::jthread(count);
  }
  threads.clear();
  return counter;
}

TEST(RecursiveLock, ExcludesOtherThreadsUntilTheLastUnlock) {
  RecursiveLock lock;
  const RecursiveLock::Cleanup cleanup(lock);
  EXPECT_EQ(CountUnderContention(lock), ThreadCount * Rounds);
}

TEST(RecursiveLock, KeepsWorkingAfterDestroy) {
  RecursiveLock lock;
  lock.Destroy();
  EXPECT_EQ(CountUnderContention(lock), ThreadCount * Rounds);
  // This acquisition frees the last semaphore, or else the leak checker speaks up.
  const std::lock_guard guard(lock);
}

}  // namespace
}  // namespace Common
