#include "por/access/arrays.h"

#include <string>
#include <utility>

#include "tests/support/errors.h"
#include "tests/support/units.h"

namespace Por {
namespace {

using namespace Testing;

TEST(Arrays, ElementsAreReachedByIndexAndAppended) {
  const UnitPtr array = MakeUnit("[1]");
  AppendToArray(*array, MakeUnit("'two'"));
  EXPECT_ERROR(0xFA000B, AppendToArray(*array, nullptr));

  EXPECT_EQ(GetArraySize(*array), 2U);
  EXPECT_UNIT(*GetArrayElement(std::as_const(*array), 1), "'two'");
  EXPECT_ERROR(0xFA000F, GetArrayElement(*array, 2));

  GetArrayValue(*array).PopFront();
  EXPECT_EQ(GetArrayValue(std::as_const(*array)).GetSize(), 1U);
  EXPECT_UNIT(*GetArrayElement(*array, 0), "'two'");
}

TEST(Arrays, ContainmentComparesWithOrWithoutTraits) {
  const UnitPtr array = MakeUnit("['a'<T>, nan, 5]");

  EXPECT_TRUE(ArrayContainsValue(*array, *MakeUnit("'a'")));
  EXPECT_FALSE(ArrayContainsUnit(*array, *MakeUnit("'a'")));
  EXPECT_TRUE(ArrayContainsUnit(*array, *MakeUnit("'a'<T>")));
  EXPECT_FALSE(ArrayContainsValue(*array, *MakeUnit("nan")));
  EXPECT_FALSE(ArrayContainsValue(*array, *MakeUnit("5u64")));
}

TEST(Arrays, AWalkStopsWhenAskedAndNeedsAnArray) {
  std::string seen;
  auto processor = MakeProcessor<const View::Unit>([&](const View::Unit& element) {
    seen += Show(element);
    return seen.size() == 2;
  });

  ForEachArrayElement(*MakeUnit("[1, 2, 3]"), processor);
  EXPECT_ERROR(0xFA000A, ForEachArrayElement(*MakeUnit("{a: 4}"), processor));
  EXPECT_EQ(seen, "12");
}

TEST(Arrays, AnotherKindHasNoElementsAndNoArrayValue) {
  const UnitPtr composite = MakeUnit("{'0': 1}");

  EXPECT_EQ(GetArraySize(*composite), 0U);
  EXPECT_EQ(GetArrayElement(*composite, 0), nullptr);
  EXPECT_FALSE(ArrayContainsUnit(*composite, *MakeUnit("1")));
  AppendToArray(*composite, MakeUnit("2"));
  EXPECT_UNIT(*composite, "{'0': 1}");
  EXPECT_ERROR(0xFA000A, GetArrayValue(*composite));
  EXPECT_ERROR(0xFA000A, GetArrayValue(std::as_const(*composite)));
}

}  // namespace
}  // namespace Por
