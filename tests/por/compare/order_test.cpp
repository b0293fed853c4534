/*
 * Pins the order of units: kind first, then value, then traits. Most tests list texts in ascending
 * order and leave it to ExpectAscending to compare all pairs in both directions and to check that
 * equality agrees. NaN breaks these rules and has a test of its own. The last tests cover the
 * equality and inclusion of traits and the cost of deep nesting.
 */
#include "por/compare/order.h"

#include <vector>

#include "por/compare/equality.h"
#include "tests/support/random_units.h"
#include "tests/support/units.h"

namespace Por::Util {
namespace {

using namespace Testing;

// Checks every pair, and that equality agrees with the order.
void ExpectAscending(const std::vector<const char*>& texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = 0; j < texts.size(); ++j) {
      SCOPED_TRACE(testing::Message() << texts[i] << " against " << texts[j]);
      // Parsed anew for each pair, so for i == j two separate units are compared. A NaN would fail
      // there and cannot be listed.
      const UnitPtr left = MakeUnit(texts[i]);
      const UnitPtr right = MakeUnit(texts[j]);
      EXPECT_EQ(CompareUnits(*left, *right), (i > j) - (i < j));
      EXPECT_EQ(IsUnitLess(*left, *right), i < j);
      EXPECT_EQ(AreUnitsEqual(*left, *right), i == j);
    }
  }
}

TEST(UnitOrder, GoesByKindAndThenByValue) {
  // The kind outweighs the value: 200u8 comes before -56i8, though both are the byte C8. Blobs go
  // byte by byte, so 0005 precedes 7f despite its length. Guids go by the value of their parts:
  // 00000001 precedes 00000100, where their little-endian bytes would say the opposite. Error
  // codes are unsigned, which puts 0x80000000 last.
  ExpectAscending({"nil",
                   "false",
                   "true",
                   "1u8",
                   "200u8",
                   "-56i8",
                   "1i8",
                   "1u16",
                   "65535u16",
                   "-1i16",
                   "1i16",
                   "1",
                   "4294967295",
                   "-1",
                   "1i32",
                   "1u64",
                   "18446744073709551615u64",
                   "-1i64",
                   "1i64",
                   "-inf",
                   "1.0",
                   "blob()",
                   "blob(00)",
                   "blob(0005)",
                   "blob(7f)",
                   "blob(ff)",
                   "guid(00000001-FFFF-0000-0000-000000000000)",
                   "guid(00000100-0000-0000-00FF-000000000000)",
                   "guid(00000100-0000-0000-0100-000000000000)",
                   "''",
                   "'Z'",
                   "'ab'",
                   "'abc'",
                   "'z'",
                   "'\\ud800'",
                   "'\\uff00'",
                   "error()",
                   "error(0x10)",
                   "error(0x10, 0x1)",
                   "error(0x80000000)",
                   "[]",
                   "{}"});
}

TEST(UnitOrder, ArraysGoByLengthFirst) {
  // [5] precedes [1, 2] because it is shorter. The traits of an element count before the next
  // element value: [1<A>] lies between [1] and [5].
  ExpectAscending({"[]", "[1]", "[1<A>]", "[5]", "[1, 2]", "[1, 3]", "[2, 0]", "[2, 1]"});
}

TEST(UnitOrder, AOneSidedPropertyOutweighsAllValues) {
  // In the last two texts a is 2 and 0, but the names b and c differ and decide first.
  ExpectAscending({"{}", "{a: 1}", "{a: 1<A>}", "{a: 9}", "{a: 1, b: 9}", "{a: 2, b: 0}", "{a: 0, c: nil}"});
  // The composite with fewer properties comes first here, although the extra name sorts before a.
  // In the next line the counts are equal, and the lower name a decides.
  ExpectAscending({"{a: 1}", "{'': nil, a: 1}"});
  ExpectAscending({"{a: 0, d: 0}", "{b: 0, c: 0}"});
}

TEST(UnitOrder, TraitsDecideOnlyBetweenEqualValues) {
  ExpectAscending({"1", "1<A: 1>", "1<A: 1<X>>", "1<A: 2>", "1<B: 0>", "2"});
  ExpectAscending({"1<A: 1>", "1<A: 1, A: 2>"});
  // The second A decides, 2 before 3. The later 9 against 4 and C against B no longer matter.
  ExpectAscending({"1<A: 1, A: 2, A: 9, C>", "1<A: 1, A: 3, A: 4, B>"});

  const UnitPtr left = MakeUnit("1<B>");
  EXPECT_EQ(CompareValues(*left, *MakeUnit("1<A>")), 0);
  // The values 1 and 2 are ignored here, just as the traits are in the line above.
  EXPECT_EQ(CompareTraits(*left, *MakeUnit("2<A>")), 1);
}

TEST(UnitOrder, ANanIsUnorderedAndEqualsOnlyItsOwnUnit) {
  const UnitPtr nan = MakeUnit("nan");
  for (const char* text : {"nan", "1.0"}) {
    const UnitPtr other = MakeUnit(text);
    // NaN gives 1 in both directions, so neither unit comes first. Sorting code cannot rely on a
    // consistent order once a NaN is among the units.
    EXPECT_EQ(CompareUnits(*nan, *other), 1);
    EXPECT_EQ(CompareUnits(*other, *nan), 1);
    EXPECT_FALSE(AreUnitsEqual(*nan, *other));
  }
  // A unit equals itself even when it holds a NaN. AreValuesEqual makes no such exception, as the
  // line after next shows.
  EXPECT_EQ(CompareUnits(*nan, *nan), 0);
  EXPECT_TRUE(AreUnitsEqual(*nan, *nan));
  EXPECT_FALSE(AreValuesEqual(*nan, *nan));
  EXPECT_EQ(CompareUnits(*MakeUnit("-0.0"), *MakeUnit("0.0")), 0);
}

TEST(UnitOrder, IsAntisymmetricAndAgreesWithEqualityOnRandomTrees) {
  for (std::uint64_t seed = 0; seed < 2000; ++seed) {
    const UnitPtr left = MakeRandomUnit(seed, 2);
    const UnitPtr right = MakeRandomUnit(seed + 1, 2);
    const int order = CompareUnits(*left, *right);
    // This would fail for a NaN, where both directions give 1.
    ASSERT_EQ(CompareUnits(*right, *left), -order) << seed;
    ASSERT_EQ(AreUnitsEqual(*left, *right), order == 0) << seed;
  }
}

TEST(TraitEquality, InclusionGoesByNameAndEqualUnit) {
  const UnitPtr one = MakeUnit("nil<A: 1>");
  const UnitPtr two = MakeUnit("5<A: 1, A: 2>");
  EXPECT_TRUE(AreTraitsIncluded(*one, *two));
  EXPECT_FALSE(AreTraitsIncluded(*two, *one));
  // A trait matches only if its whole unit is equal, so 1<X> does not stand in for 1. The values
  // of the outer units, nil and 5 above, play no part.
  EXPECT_FALSE(AreTraitsIncluded(*one, *MakeUnit("nil<A: 1<X>, B: 1>")));
  EXPECT_TRUE(AreTraitsEqual(*two, *MakeUnit("6<A: 2, A: 1>")));
}

TEST(TraitEquality, DoesNotDoubleItsWorkWithEveryLevel) {
  const auto nest = [](const std::string& core) {
    std::string text = core;
    // Wraps from the inside out; two rounds around 1 give nil<A: nil<A: 1>>. If each level
    // compared its trait value twice, a hundred levels would need 2^100 comparisons and the test
    // would not end.
    for (int level = 0; level < 100; ++level) {
      text.insert(0, "nil<A: ").append(">");
    }
    return MakeUnit(text);
  };
  EXPECT_TRUE(AreUnitsEqual(*nest("1"), *nest("1")));
  EXPECT_EQ(CompareUnits(*nest("1"), *nest("1")), 0);
  EXPECT_EQ(CompareUnits(*nest("1"), *nest("2")), -1);
}

}  // namespace
}  // namespace Por::Util
