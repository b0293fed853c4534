#include "common/system/random.h"

#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/assertion_recorder.h"

namespace Common {
namespace {

using testing::Each;

TEST(RandomDevice, FillsTheBufferFromTheDevice) {
  const Testing::AssertionRecorder assertions;
  std::vector<std::byte> buffer(100, std::byte{1});
  RandomDevice("/dev/zero").Fill(buffer);
  EXPECT_THAT(buffer, Each(std::byte{0}));
  EXPECT_TRUE(GetRandomBytes(nullptr, 0));
  EXPECT_EQ(assertions.Count(), 0U);
}

TEST(RandomDevice, FailingDeviceIsReportedEachTimeAndTheBufferStillFilled) {
  const std::pair<const char*, const char*> cases[] = {
      {"/nonexistent/random", "!\"Can't open random device\""},
      {"/", "!\"Can't read from random device\""},
      // It is at its end for ever.
      {"/dev/null", "!\"Can't read from random device\""},
  };
  for (const auto& [path, condition] : cases) {
    SCOPED_TRACE(path);
    const Testing::AssertionRecorder assertions;
    const RandomDevice device(path);
    std::vector<std::byte> first(32);
    std::vector<std::byte> second(32);
    device.Fill(first);
    device.Fill(second);
    EXPECT_NE(first, second);
    EXPECT_THAT(assertions.Conditions(), testing::ElementsAre(condition, condition));
  }
}

}  // namespace
}  // namespace Common
