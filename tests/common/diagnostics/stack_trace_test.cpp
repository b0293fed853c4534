#include "common/diagnostics/stack_trace.h"

#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Common {
namespace {

TEST(StackTrace, LaysOutAFrameInColumns) {
  const std::pair<const char*, const char*> cases[] = {
      {"libstdc++.so(_ZN6Common5Mutex4LockEv+0x1c) [0x10]",
       "libstdc++.so                   ( Common::Mutex::Lock()                     + 0x1c  )  [0x10]"},
      {"libstdc++.so(main) [0x10]",
       "libstdc++.so                   ( main                                              )  [0x10]"},
      {"a(b)/agent(+0x123456) [0x10]",
       "a(b)/agent                     (                                           + 0x123456)  [0x10]"},
      {"[0x10]", "[0x10]                                  "},
      {"a)b( [0x10]", "a)b( [0x10]                             "},
  };
  for (const auto& [symbol, line] : cases) {
    EXPECT_EQ(FormatStackFrame(symbol), line);
  }
  EXPECT_EQ(FormatStackFrame(std::string(5000, 'x')).size(), 4095U);
}

TEST(StackTrace, EndsAtTheFrameLimitOrWhenTheCallbackSaysSo) {
  std::vector<int> indexes;
  const auto takeThree = [&indexes](int index, const char* /*line*/) {
    indexes.push_back(index);
    return index < 2;
  };
  EXPECT_FALSE(PrintStackTrace(0, takeThree));
  EXPECT_TRUE(PrintStackTrace(2, takeThree));
  EXPECT_FALSE(PrintStackTrace(32, takeThree));
  EXPECT_THAT(indexes, testing::ElementsAre(0, 1, 0, 1, 2));
}

}  // namespace
}  // namespace Common
