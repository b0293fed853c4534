#include "common/sync/tls.h"

#include <thread>

#include <gtest/gtest.h>

#include "tests/support/assertion_recorder.h"

namespace Common::Tls {
namespace {

TEST(Tls, EachThreadHasItsOwnValue) {
  Slot<int> slot;
  int mine = 0;
  int theirs = 0;
  ASSERT_TRUE(slot.Set(&mine));
  std::thread([&] {
    EXPECT_EQ(slot.Get(), nullptr);
    slot.Set(&theirs);
    EXPECT_EQ(slot.Get(), &theirs);
  }).join();
  EXPECT_EQ(slot.Get(), &mine);
}

TEST(Tls, CleansUpWhenAThreadEnds) {
  const Key key = Allocate([](void* value) { ++*static_cast<int*>(value); });
  int cleanups = 0;
  std::thread([&] { SetValue(key, &cleanups); }).join();
  EXPECT_EQ(cleanups, 1);
  EXPECT_TRUE(Free(key));
}

TEST(Tls, RefusedSlotIsReportedAndFails) {
  const Testing::AssertionRecorder assertions;
  int value = 0;
  EXPECT_FALSE(SetValue(OUT_OF_INDEXES, &value));
  EXPECT_EQ(GetValue(OUT_OF_INDEXES), nullptr);
  EXPECT_FALSE(Free(OUT_OF_INDEXES));
  EXPECT_EQ(assertions.Conditions(), std::vector<std::string>(3, "key != Common::Tls::OUT_OF_INDEXES"));
}

}  // namespace
}  // namespace Common::Tls
