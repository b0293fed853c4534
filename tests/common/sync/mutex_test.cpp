#include "common/sync/mutex.h"

#include <mutex>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/assertion_recorder.h"

namespace Common {
namespace {

TEST(Mutex, ExcludesOtherThreadsUntilTheLastUnlock) {
  Mutex mutex;
  int counter = 0;
  const auto count = [&] {
    for (int i = 0; i < 10000; ++i) {
      const std::lock_guard outer(mutex);
      const int seen = counter;
      { const std::lock_guard inner(mutex); }
      counter = seen + 1;
    }
  };
  std::thread other(count);
  count();
  other.join();
  EXPECT_EQ(counter, 20000);
}

TEST(Mutex, UnlockByAnotherThreadIsReportedAndChangesNothing) {
#ifdef __SANITIZE_THREAD__
  GTEST_SKIP() << "ThreadSanitizer reports the misuse itself.";
#endif
  const Testing::AssertionRecorder assertions;
  Mutex mutex;
  mutex.Lock();
  std::thread([&] { mutex.Unlock(); }).join();
  EXPECT_EQ(assertions.Count(), 1U);
  mutex.Unlock();
  EXPECT_THAT(assertions.Conditions(), testing::ElementsAre("ret == 0 && \"Probably unlock from non-owner thread!\""));
}

}  // namespace
}  // namespace Common
