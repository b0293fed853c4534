/*
 * Checks a lazily built shared unit: a builder that throws or returns null is called again next
 * time, and the first unit it delivers is kept.
 */
#include "por/object/static_instance.h"

#include <barrier>
#include <future>
#include <stdexcept>

#include "tests/support/units.h"

namespace Por::Util {
namespace {

using namespace Testing;

TEST(StaticInstance, BuildsUntilItSucceedsAndThenNoMore) {
  // Static so that the lambda can count without a capture, and reset below in case the test is
  // repeated in one process.
  static int calls;
  calls = 0;
  StaticInstance instance([]() -> UnitPtr {
    if (++calls == 1) {
      throw std::runtime_error("first attempt");
    }
    return calls == 2 ? nullptr : MakeUnit("7");
  });

  EXPECT_THROW(instance.Get(), std::runtime_error);
  EXPECT_EQ(instance.Get(), nullptr);
  const View::Unit* const unit = instance.Get();
  EXPECT_EQ(instance.Get(), unit);
  EXPECT_UNIT(*unit, "7");
  EXPECT_EQ(calls, 3);
}

TEST(StaticInstance, ThreadsThatBuildTogetherGetTheSameUnit) {
  // Neither builder returns before both have started, so two units are made and one must win for
  // both threads.
  static std::barrier bothBuilding(2);
  StaticInstance instance([] {
    bothBuilding.arrive_and_wait();
    return MakeUnit("7");
  });

  std::future<const View::Unit*> other = std::async(std::launch::async, [&] { return instance.Get(); });
  const View::Unit* const unit = instance.Get();

  EXPECT_EQ(other.get(), unit);
  EXPECT_UNIT(*unit, "7");
}

}  // namespace
}  // namespace Por::Util
