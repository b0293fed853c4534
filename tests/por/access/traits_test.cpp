/*
 * Tests the helpers that find, add, remove and copy the traits of a unit by name, and the explorer
 * that visits the content of a unit. The tests write their units in a text notation, call a helper
 * and compare the result with such text or with an error code. Helpers that add, remove or copy
 * work on the parsed unit in place, so the expectations after them depend on the order of the
 * calls.
 */
#include "por/access/traits.h"

#include <cstdint>
#include <string>

#include "por/access/base_unit_explorer.h"
#include "por/model/errors.h"
#include "tests/support/errors.h"
#include "tests/support/units.h"

namespace Por::Util {
namespace {

using namespace Testing;

TEST(TraitsByName, AreFoundByNameAndByValue) {
  const UnitPtr unit = MakeUnit("1<Is: 5<Mark>, Is: 'A', EmptyDiff: 3>");

  EXPECT_TRUE(HasAnyTrait(*unit));
  EXPECT_FALSE(HasAnyTrait(*MakeUnit("[1<Is>]")));
  EXPECT_TRUE(HasTrait(*unit, "Is"));
  // Mark is a trait of the value 5, not of the unit, and the plain search does not look inside
  // trait values.
  EXPECT_FALSE(HasTrait(*unit, "Mark"));
  EXPECT_TRUE(HasTraitWithValue(*unit, "Is", *MakeUnit("'A'")));
  // The values are compared without their own traits, so 5<Mark> matches 5<Other>. The kind still
  // counts: 5i32 is no match, and 3 belongs to EmptyDiff, not to Is.
  EXPECT_TRUE(HasTraitWithValue(*unit, "Is", *MakeUnit("5<Other>")));
  EXPECT_FALSE(HasTraitWithValue(*unit, "Is", *MakeUnit("5i32")));
  EXPECT_FALSE(HasTraitWithValue(*unit, "Is", *MakeUnit("3")));
  EXPECT_TRUE(IsEmptyDiff(*unit));
  EXPECT_FALSE(IsEmptyDiff(*MakeUnit("{a: 1<EmptyDiff>}")));
}

TEST(TraitsByName, RecursiveSearchEntersOnlyComposites) {
  EXPECT_TRUE(HasTraitRecursive(*MakeUnit("1<T>"), "T"));
  EXPECT_TRUE(HasTraitRecursive(*MakeUnit("{a: 1, b: {c: 2<T>}, d: 3}"), "T"));
  // One T sits on the value of the trait U and the other on an array element, and the search
  // enters neither.
  EXPECT_FALSE(HasTraitRecursive(*MakeUnit("{a: 1<U: 2<T>>, b: [3<T>]}"), "T"));
}

TEST(TraitsByName, AUniqueTraitMustExistOnce) {
  const UnitPtr unit = MakeUnit("nil<Is: 'X', Is: 'Y', Key: 7>");

  EXPECT_UNIT(GetUniqueTraitByName(*unit, "Key"), "7");
  // Two codes tell the failures apart: this one for a name that occurs twice, the next for a name
  // that is missing.
  EXPECT_ERROR(0xFA001C, GetUniqueTraitByName(*unit, "Is"));
  EXPECT_ERROR(0xFA001D, GetUniqueTraitByName(*unit, "Other"));
  EXPECT_THROW(GetUniqueTraitByName(*unit, "Other"), ModuleError);
}

TEST(TraitsByName, AddingNeverReplacesAndRemovingTakesAll) {
  const UnitPtr unit = MakeUnit("1<Is: 'X'>");
  // An equal trait is there already, so nothing is added. 'Y' differs and joins 'X' under the same
  // name, which is why the removal below counts 2.
  AddTrait(*unit, "Is", MakeUnit("'X'"), Factory());
  AddTrait(*unit, "Is", MakeUnit("'Y'"), Factory());
  AddFlagTrait(*unit, "Flag", Factory());
  EXPECT_ERROR(0xFA000B, AddTrait(*unit, "Null", nullptr, Factory()));
  EXPECT_UNIT(*unit, "1<Flag, Is: 'X', Is: 'Y'>");

  EXPECT_EQ(RemoveTrait(*unit, "Is"), 2U);
  EXPECT_EQ(RemoveTrait(*unit, "Is"), 0U);
  EXPECT_UNIT(*unit, "1<Flag>");
}

TEST(TraitsByName, RecursiveRemovalSparesTheValuesOfTraits) {
  const UnitPtr unit = MakeUnit("{a: 1<Added>, b: [2, {c: 3<Added>}<Added>]}<Added, T: 4<Added>>");

  // The four are those on 1, on 3, on the composite in the array and on the root. The fifth sits
  // on the value of T and stays.
  EXPECT_EQ(RemoveTraitRecursive(*unit, "Added"), 4U);
  EXPECT_UNIT(*unit, "{a: 1, b: [2, {c: 3}]}<T: 4<Added>>");
}

TEST(TraitsByName, CopyingChangedTraitsSkipsThoseWithAnEqualValue) {
  const UnitPtr source = MakeUnit("0<T: 1<Note>, U: 2<Note>>");
  const UnitPtr all = MakeUnit("9<T: 1, V>");
  const UnitPtr changed = MakeUnit("9<T: 1, V>");

  CopyTraits(*source, *all, Factory());
  // CopyTraits adds T because 1<Note> and 1 differ as whole units. This call compares the bare
  // values, finds 1 under T already and copies U alone.
  CopyChangedTraits(*source, *changed, Factory());

  EXPECT_UNIT(*all, "9<T: 1, T: 1<Note>, U: 2<Note>, V>");
  EXPECT_UNIT(*changed, "9<T: 1, U: 2<Note>, V>");
}

TEST(BaseUnitExplorer, CanStopInAnArrayButNotInAComposite) {
  struct StopAtTwo : Construction::BaseUnitExplorer {
    using BaseUnitExplorer::Process;

    bool Process(Construction::Unit& unit) override {
      seen += Show(unit) + ' ';
      return Show(unit) == "2";
    }

    bool ProcessElement(std::uint32_t index, Construction::Unit& element) override {
      seen += std::to_string(index) + '=';
      return BaseUnitExplorer::ProcessElement(index, element);
    }

    std::string seen;
  } explorer;

  MakeUnit("[1, 2, 3]")->Accept(explorer);
  MakeUnit("{a: 2, b: 4}")->Accept(explorer);
  MakeUnit("5<T: 6>")->Accept(explorer);

  // Returning true at 2 ends the array before index 2, but in the composite b is still visited
  // after a. The last unit adds nothing, as neither a plain value nor its traits are offered.
  EXPECT_EQ(explorer.seen, "0=1 1=2 2 4 ");
}

}  // namespace
}  // namespace Por::Util
