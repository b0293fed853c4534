/*
 * Pins the order that CompareErrors gives to errors, as -1, 0 or 1. Causes weigh more than the
 * properties of the errors above them, and message, location and module do not count. With builds
 * errors of code 1, so that properties and causes alone can make a difference.
 */
#include "por/compare/error_order.h"

#include <limits>

#include <gtest/gtest.h>

#include "common/error/error_properties.h"

namespace Por::Util {
namespace {

using namespace std::string_view_literals;
using Common::Error;
using Limits = std::numeric_limits<std::int64_t>;

Error With(std::vector<Common::ErrorProperty> properties, std::string_view module = "module") {
  // Each error gets a module, so the tests below also run with a property that must be ignored.
  properties.push_back({"$module", module});
  return Common::MakeErrorWithProperties(1, u"", QUARRIN_HERE, properties);
}

TEST(ErrorOrder, IgnoresMessagesLocationsAndTheModule) {
  EXPECT_EQ(CompareErrors(Error(1, u"one", QUARRIN_HERE), With({}, "another")), 0);
}

TEST(ErrorOrder, GoesThroughThePropertiesInStep) {
  // The position in the array is the expected rank. Larger integers come first, integers precede
  // narrow texts, and those precede UTF-16 texts. A difference in "a" decides before "b" is looked
  // at.
  const Error ascending[] = {
      With({}),
      With({{"a", Limits::max()}}),
      With({{"a", 1}}),
      With({{"a", 1}, {"b", 1}}),
      With({{"a", Limits::min()}}),
      With({{"a", "x"sv}}),
      With({{"a", "y"sv}}),
      With({{"a", u"longer"sv}}),
      With({{"a", u"\u0100"sv}}),
      With({{"a", u"x"sv}}),
      With({{"b", 1}}),
  };
  for (const Error& left : ascending) {
    // By reference, because the expected sign is taken from the addresses of the elements; copies
    // would break it.
    for (const Error& right : ascending) {
      EXPECT_EQ(CompareErrors(left, right), (&left > &right) - (&left < &right))
          << &left - ascending << " against " << &right - ascending;
    }
  }
}

TEST(ErrorOrder, CausesOutweighThePropertiesAboveThem) {
  const auto low = [] { return With({{"a", 1}}); };
  const auto high = [] { return With({{"b", 1}}); };
  // On top the left error is the greater, yet its cause is the smaller, and that decides. With
  // equal causes, as in the last line, the top decides again.
  EXPECT_EQ(CompareErrors(high().WithCause(low()), low().WithCause(high())), -1);
  EXPECT_EQ(CompareErrors(high().WithCause(low()), low().WithCause(Error(2, QUARRIN_HERE))), -1);
  EXPECT_EQ(CompareErrors(high().WithCause(low()), low().WithCause(low())), 1);
}

TEST(ErrorOrder, WalksLongChainsWithoutRecursion) {
  Error left(1, QUARRIN_HERE);
  Error right(2, QUARRIN_HERE);
  // Both chains have equal codes down to the innermost error, so the comparison must go all the
  // way. One stack frame per cause could exhaust the stack.
  for (int i = 0; i < 200'000; ++i) {
    left = Error(3, QUARRIN_HERE).WithCause(left);
    right = Error(3, QUARRIN_HERE).WithCause(right);
  }
  EXPECT_EQ(CompareErrors(left, right), -1);
}

}  // namespace
}  // namespace Por::Util
