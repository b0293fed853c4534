#include "common/diagnostics/safe_close.h"

#include <fcntl.h>

#include <csignal>

#include <gtest/gtest.h>

#include "tests/support/scoped_environment.h"

namespace Common {
namespace {

using testing::ExitedWithCode;
using testing::KilledBySignal;

// The reaction is read at load, so each case starts the program anew.
class SafeCloseDeathTest : public testing::Test {
 protected:
  SafeCloseDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

  template <typename Outcome>
  static void ExpectBadCloseToEndIn(const char* setting, Outcome outcome) {
    const Testing::ScopedEnvironment environment("VENDREL_SAFE_CLOSE", setting);
    EXPECT_EXIT(std::exit(SafeClose(-1) == -1 ? 0 : 1), outcome, "");
  }
};

TEST_F(SafeCloseDeathTest, EnvironmentSelectsTheReactionToABadDescriptor) {
  ExpectBadCloseToEndIn(nullptr, KilledBySignal(SIGABRT));
  ExpectBadCloseToEndIn("please abort", KilledBySignal(SIGABRT));
  ExpectBadCloseToEndIn("abort,break", KilledBySignal(SIGTRAP));
  ExpectBadCloseToEndIn("", ExitedWithCode(0));
}

TEST_F(SafeCloseDeathTest, AnyFailureToCloseAStreamCounts) {
  const Testing::ScopedEnvironment environment("VENDREL_SAFE_CLOSE", nullptr);
  const auto writeAndClose = [](const char* path) {
    std::FILE* const stream = std::fopen(path, "w");
    std::fputs("text", stream);
    SafeFclose(stream);
    std::exit(0);
  };
  EXPECT_EXIT(writeAndClose("/dev/null"), ExitedWithCode(0), "");
  EXPECT_EXIT(writeAndClose("/dev/full"), KilledBySignal(SIGABRT), "");
}

TEST(SafeClose, ClosesAnOpenDescriptor) {
  const int descriptor = open("/dev/null", O_RDONLY);
  EXPECT_EQ(SafeClose(descriptor), 0);
  EXPECT_EQ(fcntl(descriptor, F_GETFD), -1);
}

}  // namespace
}  // namespace Common
