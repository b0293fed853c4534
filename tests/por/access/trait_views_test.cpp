#include "por/access/trait_views.h"

#include <string>

#include "por/access/copy_unit.h"
#include "por/access/recursive_decoration.h"
#include "por/access/traits.h"
#include "por/model/visit.h"
#include "tests/support/errors.h"
#include "tests/support/units.h"

namespace Por::View {
namespace {

using namespace Testing;

using WithoutAnyTraits = RecursiveDecoration::UnitDecorator<HideTraitsUnit>;

TEST(TraitViews, HideTraitsOfTheTopUnitOnly) {
  const UnitPtr unit = MakeUnit("{a: 1<Removed>}<Added, Is: 'X', Removed: 1, Removed: 2, Zone>");
  const ExcludeTraitUnit one(*unit, "Removed");
  const ExcludeTraitUnit two(one, "Added");

  EXPECT_UNIT(one, "{a: 1<Removed>}<Added, Is: 'X', Zone>");
  EXPECT_UNIT(two, "{a: 1<Removed>}<Is: 'X', Zone>");
  EXPECT_FALSE(Util::HasTrait(two, "Removed"));
  EXPECT_TRUE(Util::HasTrait(two, "Is"));
  EXPECT_TRUE(Util::HasAnyTrait(two));
  EXPECT_UNIT(HideTraitsUnit(*unit), "{a: 1<Removed>}");
  EXPECT_FALSE(Util::HasTrait(HideTraitsUnit(*unit), "Is"));
}

TEST(RecursiveDecoration, HidesTraitsAtEveryDepth) {
  const UnitPtr unit = MakeUnit("[{a: 'x'<T>, b: [nil<T>, 1.5]<T>}<T>, blob(01)<T>]<T>");

  EXPECT_UNIT(*Util::CopyUnit(WithoutAnyTraits(*unit), Factory()), "[{a: 'x', b: [nil, 1.5]}, blob(01)]");
}

TEST(RecursiveDecoration, DecoratesEveryWayToAnElement) {
  std::string seen;
  auto stopAtFirst = MakeProcessor<const Unit>([&](const Unit& element) {
    seen += Show(element);
    return true;
  });
  const UnitPtr unit = MakeUnit("[1<T>, 2<T>, 3<T>]");
  const WithoutAnyTraits view(*unit);

  VisitExpected<ValueTypeIndex::Array>(view, [&](const ArrayValue& array) {
    EXPECT_FALSE(array.IsEmpty());
    EXPECT_EQ(array.GetSize(), 3U);
    array.Back(stopAtFirst);
    array.At(1, stopAtFirst);
    array.Front(stopAtFirst);
    array.ForEach(stopAtFirst);
    EXPECT_ERROR(0xFA000F, array.At(3, stopAtFirst));
  });

  EXPECT_EQ(seen, "3211");
}

TEST(RecursiveDecoration, FindsPropertiesButHasNoIterator) {
  const UnitPtr unit = MakeUnit("{a: 1<T>}");
  const WithoutAnyTraits view(*unit);
  std::string seen;
  const auto note = [&](const Property& property) { seen += Show(property.GetValue()); };

  VisitExpected<ValueTypeIndex::Composite>(view, [&](const CompositeValue& composite) {
    EXPECT_TRUE(Find(composite, "a", note));
    EXPECT_FALSE(Find(composite, "b", note));
    EXPECT_FALSE(composite.GetIterator().IsValid());
  });

  EXPECT_EQ(seen, "1");
}

}  // namespace
}  // namespace Por::View
