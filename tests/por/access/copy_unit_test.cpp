#include "por/access/copy_unit.h"

#include <set>

#include "por/compare/equality.h"
#include "por/compare/order.h"
#include "por/model/typed_value.h"
#include "por/model/visit.h"
#include "tests/support/random_units.h"
#include "tests/support/units.h"

namespace Por::Util {
namespace {

using namespace Testing;

TEST(CopyUnit, RandomTreesOfEveryKindSurviveUnchanged) {
  std::set<ValueTypeIndex> kinds;
  for (std::uint64_t seed = 0; seed < 1000; ++seed) {
    SCOPED_TRACE(seed);
    const UnitPtr tree = MakeRandomUnit(seed);
    const UnitPtr copy = CopyUnit(*tree, Factory());
    kinds.insert(GetValueTypeIndex(*copy));
    ASSERT_TRUE(AreUnitsEqual(*tree, *copy));
    ASSERT_EQ(CompareUnits(*tree, *copy), 0);
    ASSERT_EQ(Show(*copy), Show(*tree));
  }
  EXPECT_EQ(kinds.size(), KindCount);
}

TEST(CopyUnit, SharesNothingWithItsSource) {
  const UnitPtr source = MakeUnit("['old'<A: {x: 1<B>}>]");
  const UnitPtr copy = CopyUnit(*source, Factory());
  At(ExpectValue<ValueTypeIndex::Array>(*source), 0, [](Construction::Unit& element) {
    SetUnitValue<Common::String>(element, u"new");
    element.GetTraits().Remove("A");
  });
  EXPECT_EQ(Show(*source), "['new']");
  EXPECT_EQ(Show(*copy), "['old'<A: {x: 1<B>}>]");
}

TEST(CopyUnit, AValueCopyDropsOnlyTheTopTraits) {
  EXPECT_UNIT(*CopyUnitValue(*MakeUnit("{a: [1<C>]<B>}<A>"), Factory()), "{a: [1<C>]<B>}");
}

}  // namespace
}  // namespace Por::Util
