#include "por/memory/traits_holder.h"

#include <string>

#include "por/access/copy_unit.h"
#include "por/access/traits.h"
#include "por/build/blob_walking_route.h"
#include "por/compare/equality.h"
#include "tests/support/errors.h"
#include "tests/support/units.h"

namespace Por {
namespace {

using namespace Testing;

TEST(TraitSet, OrdersByNameThenValueAndDropsOnlyEqualTraits) {
  const std::pair<const char*, const char*> cases[] = {
      {"1<a, IsContainer, Is, B>", "1<B, Is, IsContainer, a>"},
      {"1<Is: 'B', Is: 'A', Is: 'B', Is: 0u8, Is>", "1<Is, Is: 0u8, Is: 'A', Is: 'B'>"},
      {"1<Is: 'A'<X>, Is: 'A'>", "1<Is: 'A', Is: 'A'<X>>"},
      {"1<A: 2.0, A: nan, A: 1.0, A: 3.0, A: 2.0>", "1<A: 1.0, A: 2.0, A: nan, A: 3.0>"},
  };
  for (const auto& [added, stored] : cases) {
    const UnitPtr unit = MakeUnit(added);
    EXPECT_EQ(Show(*unit), stored);
    EXPECT_EQ(Show(*Util::CopyUnit(*unit, Factory())), stored);
  }
}

TEST(TraitSet, KeepsEachOfCompositesThatOrderInACircleOnce) {
  // {a, b} < {a, c} < {b}, yet {b} < {a, b}.
  const std::string circle = "A: {a: 1, b: 1}, A: {a: 1, c: 1}, A: {b: 1}";
  EXPECT_EQ(MakeUnit("1<" + circle + ", " + circle + ">")->GetTraits().Remove("A"), 3U);
}

// Among many traits of one name a new one is placed by bisection, and copies are compared through an index.
TEST(TraitSet, OrdersAndDropsAlikeAmongManyTraitsOfOneName) {
  std::string added = "1<B: 'b', A: 'a'";
  std::string stored = "1<";
  for (int i = 39; i >= 0; --i) {
    added += ", A: " + std::to_string((i * 7) % 40) + ", A: " + std::to_string(i);
  }
  for (int i = 0; i < 40; ++i) {
    stored += "A: " + std::to_string(i) + ", ";
  }
  stored += "A: 'a', B: 'b'>";
  const UnitPtr unit = MakeUnit(added + ", A: 5, A: 'a'>");
  EXPECT_EQ(Show(*unit), stored);
  const UnitPtr copy = Util::CopyUnit(*unit, Factory());
  EXPECT_EQ(Show(*copy), stored);
  EXPECT_TRUE(Util::AreUnitsEqual(*unit, *copy));

  copy->GetTraits().Add(Factory().CreateTrait("A", Factory().CreateDWord(40)));
  EXPECT_FALSE(Util::AreUnitsEqual(*unit, *copy));
  EXPECT_FALSE(Util::AreUnitsEqual(*copy, *unit));
  EXPECT_TRUE(Util::AreTraitsIncluded(*unit, *copy));
  EXPECT_FALSE(Util::AreTraitsIncluded(*copy, *unit));
  EXPECT_EQ(unit->GetTraits().Remove("A"), 41U);
}

// Values that do not order consistently must not let an equal trait in, however many traits share its name. Where
// they order in a circle, a copy may hold them in another order, but no other traits.
TEST(TraitSet, DropsAnEqualTraitAmongManyWhateverTheirOrder) {
  const auto run = [](int first, int last, const std::string& suffix) {
    std::string text;
    for (int i = first; i <= last; ++i) {
      text += "A: " + std::to_string(i) + suffix + ", ";
    }
    return text;
  };
  const std::string halves = run(0, 9, ".5") + "A: nan, " + run(10, 19, ".5");
  // 1<a, b> < 1<a, c> < 1<b> < 1<a, b>.
  const std::string circle = "A: 1<a, b>, A: 1<a, c>, A: 1<b>, ";
  const struct {
    std::string added;
    std::string stored;
    std::string copied;
  } cases[] = {
      {"1<" + halves + "A: 5.5, B>", "1<" + halves + "B>", "1<" + halves + "B>"},
      {"1<" + run(0, 19, "") + circle + circle + "B>",
       "1<A: 0, A: 1, A: 1<b>, A: 1<a, b>, A: 1<a, c>, " + run(2, 19, "") + "B>",
       "1<A: 0, A: 1, A: 1<a, c>, A: 1<b>, A: 1<a, b>, " + run(2, 19, "") + "B>"},
  };
  for (const auto& [added, stored, copied] : cases) {
    SCOPED_TRACE(added);
    const UnitPtr unit = MakeUnit(added);
    EXPECT_EQ(Show(*unit), stored);
    EXPECT_EQ(Show(*Util::CopyUnit(*unit, Factory())), copied);
    Blob route;
    Util::UnitToBlob(*unit, route);
    EXPECT_EQ(Show(*Util::UnitFromBlob(route, Factory())), copied);

    // Removing the name takes its index too, and adding as many again makes a new one.
    unit->GetTraits().Remove("A");
    Util::CopyTraits(*MakeUnit(added), *unit, Factory());
    EXPECT_EQ(Show(*unit), copied);
  }
}

TEST(TraitSet, FindsAndRemovesAllTraitsOfOneName) {
  const UnitPtr unit = MakeUnit("1<A, B: 1, B: 2, B: 3, C>");
  std::string seen;
  ForEachNamed(unit->GetTraits(), "B", [&](const View::Trait& trait) { seen += Show(trait.GetValue()); });
  ForEachNamed(unit->GetTraits(), "B", [&](const View::Trait& trait) {
    seen += Show(trait.GetValue());
    return true;
  });
  ForEachNamed(unit->GetTraits(), "BB", [](const View::Trait&) { FAIL(); });
  EXPECT_EQ(seen, "1231");

  EXPECT_EQ(unit->GetTraits().Remove("BB"), 0U);
  EXPECT_EQ(unit->GetTraits().Remove("B"), 3U);
  EXPECT_ERROR(0xFA000B, unit->GetTraits().Add(nullptr));
  EXPECT_UNIT(*unit, "1<A, C>");
}

}  // namespace
}  // namespace Por
