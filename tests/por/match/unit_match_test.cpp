/*
 * Runs MatchUnit over tables of patterns and sources, both written as unit text. A pattern states
 * the kind, value and properties it wants, and traits on it act as operators that replace or
 * extend the plain value comparison. Check takes rows with sources that must match and sources
 * that must not, while malformed patterns have a table of their own, giving the error code and the
 * function that raises it.
 */
#include "por/match/unit_match.h"

#include <initializer_list>
#include <vector>

#include "por/model/errors.h"
#include "tests/support/errors.h"
#include "tests/support/units.h"

namespace Por {
namespace {

using namespace Testing;

// An empty list means the row makes no claim on that side.
struct Case {
  const char* pattern;
  std::vector<const char*> matching;
  std::vector<const char*> others;
};

bool Matches(const char* source, const char* pattern) {
  return MatchUnit(*MakeUnit(source), *MakeUnit(pattern));
}

void Check(std::initializer_list<Case> cases) {
  for (const Case& row : cases) {
    for (const char* source : row.matching) {
      // Source and pattern are added to the failure text because the assertion alone would not
      // tell which row failed.
      EXPECT_TRUE(Matches(source, row.pattern)) << source << " against " << row.pattern;
    }
    for (const char* source : row.others) {
      EXPECT_FALSE(Matches(source, row.pattern)) << source << " against " << row.pattern;
    }
  }
}

// A bare nil accepts everything listed, so {Name: nil} just asks for the property to be present.
// AnyValue drops the value but not the kind: 7<AnyValue> takes 8 and refuses 7u16. Extra
// properties in the source are ignored.
TEST(MatchUnit, GoesByKindValueAndProperties) {
  Check({
      {"nil", {"nil", "7<T>", "{a: 1}"}, {}},
      {"nil<AnyValue>", {"nil"}, {"7"}},
      {"7", {"7", "7<T>"}, {"8", "7u16", "nil"}},
      {"7<AnyValue>", {"8"}, {"7u16"}},
      {"[nil]", {"[nil]"}, {"[1]"}},
      {"{}", {"{}", "{a: 1}"}, {"[]"}},
      {"{Name: nil}", {"{Name: 'x', Size: 3}"}, {"{Size: 3}"}},
      {"{a: 1, b: {c: 2}}", {"{a: 1, b: {c: 2, d: 3}}"}, {"{a: 0, b: {c: 2}}", "{a: 1, b: {c: 0}}"}},
      {"{a: 1}<Is: 'A'>", {"{a: 1}<Is: 'A'>"}, {"{a: 1}", "{a: 2}<Is: 'A'>"}},
  });
}

// With an operator present the pattern's own value no longer counts: 7<EqualValue: 5<T>> takes 5
// and refuses 7. Ordering does look at traits when values tie, so 5<T> is greater than 5. Operands
// of another kind match nothing, and several operators must all hold, which leaves 2 between
// Greater: 1 and Less: 3.
TEST(MatchUnit, ComparesWithOperandsOfTheSameKind) {
  Check({
      {"7<EqualValue: 5<T>>", {"5"}, {"7"}},
      {"7<Greater: 5>", {"6", "7", "5<T>"}, {"4", "5", "6u16"}},
      {"0<GreaterEqual: 5>", {"5", "6"}, {"4"}},
      {"0<Less: 5>", {"4"}, {"5", "6"}},
      {"0<LessEqual: 5>", {"4", "5"}, {"6"}},
      {"0<Less: 5u64>", {}, {"4"}},
      {"0<Greater: 1, Less: 3>", {"2"}, {"1", "3"}},
      {"0<Between: {From: 1, To: 5}>", {"1", "3", "5"}, {"0", "6"}},
      {"0i16<Between: {From: 1, To: 5}>", {}, {"3i16"}},
  });
}

// In and IncludedInArray compare traits as well, while the Value forms and HasIntersection go by
// value alone: 2 is not in [1, 2<T>], but it is value-in. An operand of In that is no array
// matches nothing.
TEST(MatchUnit, LooksIntoArrays) {
  Check({
      {"0<In: [1, 2<T>]>", {"1", "2<T>"}, {"2", "1<T>", "3"}},
      {"0<ValueIn: [1, 2<T>]>", {"1<T>", "2"}, {"3"}},
      {"0<In: 1>", {}, {"1"}},
      {"[]<IncludedInArray: 1>", {"[2, 1]"}, {"[1<T>]", "[]"}},
      {"[]<ValueIncludedInArray: 1>", {"[2, 1<T>]"}, {"[2]"}},
      {"[]<HasIntersection: [2, 3]>", {"[1, 2<T>]"}, {"[]", "[1]"}},
  });
}

// One fitting trait among several of the same name is enough. The value counts too, so PrimaryKey:
// 1 does not satisfy a plain PrimaryKey.
TEST(MatchUnit, LooksAtTheTraitsOfTheSource) {
  Check({
      {"{}<Is: 'B'>", {"{}<Is: 'A', Is: 'B'>"}, {"{}<Is: 'A'>", "{}<Source: 'B'>"}},
      {"{}<Is: ''<ValueIn: ['A']>>", {"{}<Is: ''>"}, {"{}<Is: 'A'>"}},
      {"0<PrimaryKey>", {"1<PrimaryKey>"}, {"1<ForeignKey>", "1<PrimaryKey: 1>"}},
      {"0<ForeignKey: 'K'>", {"1<ForeignKey: 'K'>"}, {"1<PrimaryKey: 'K'>"}},
      {"0<Source: 'X'>", {"1<Source: 'X'>"}, {"1<Source: 'Y'>"}},
      {"0<Source: 'X'<AnyValue>>", {"1<Source: 2>"}, {"1"}},
  });
}

// In Like, '%' stands for any run, even an empty one, and '_' for exactly one character. Case
// matters. An array is searched only if it carries Searchable, and elements that are not text are
// passed over. DirectRelative tests for a prefix.
TEST(MatchUnit, MatchesTexts) {
  Check({
      {"''<Like: 'a%c'>", {"'abc'", "'ac'"}, {"'ab'", "'ABC'"}},
      {"''<Like: 'a_c'>", {"'abc'"}, {"'ac'"}},
      {"''<Like: ''>", {"'abc'"}, {}},
      {"0<Like: '%'>", {}, {"1"}},
      {"[]<Like: 'ab%'>", {"[5, 'abc', 'x']<Searchable>"}, {"[5, 'abc']", "['x']<Searchable>", "[]<Searchable>"}},
      {"{}<Like: '%'>", {}, {"{a: 'x'}<Searchable>"}},
      {"''<DirectRelative: 'ab'>", {"'ab'", "'abc'"}, {"'a'", "'xab'"}},
      {"''<DirectRelative: ''>", {"''"}, {}},
      {"0<DirectRelative: ''>", {}, {"1"}},
  });
}

// Because nil matches everything, Not: nil matches nothing. Or accepts when its operand is empty
// or is no array, but the pattern's kind still has to fit, so 'x' fails against 0<Or: []>.
TEST(MatchUnit, CombinesPatterns) {
  Check({
      {"0<Not: 0<Less: 5>>", {"5"}, {"4"}},
      {"0<Not: nil>", {}, {"1"}},
      {"0<Or: [1, 0<Greater: 5>]>", {"1", "6"}, {"2"}},
      {"0<Or: []>", {"1"}, {"'x'"}},
      {"0<Or: 'text'>", {"1"}, {}},
  });
}

TEST(MatchUnit, RefusesAMalformedPattern) {
  const struct {
    const char* source;
    const char* pattern;
    Common::ErrorCode code;
    const char* function;
  } cases[] = {
      {"1", "0<Foo>", 0xFA000E, "GetPatternByName"},
      {"1", "0<Between: {From: 1, To: 5u64}>", 0xFA000E, "ValidateBetweenPattern"},
      {"1", "0<Between: {To: 5}>", 0xFA0020, "EnsureUnitIsValid"},
      {"1", "0<Between: 5>", 0xFA0020, "EnsureUnitIsValid"},
      {"1", "0<Like: 1>", 0xFA000E, "ValidateLikePattern"},
      {"1", "0<DirectRelative: 1>", 0xFA000E, "DirectRelativePattern"},
      {"'x'", "''<HasIntersection: []>", 0xFA000E, "HasIntersectionPattern"},
      {"[]", "[]<HasIntersection: 'x'>", 0xFA000E, "HasIntersectionPattern"},
  };
  for (const auto& row : cases) {
    const Common::Error error = ErrorThrownBy([&] { return Matches(row.source, row.pattern); });
    EXPECT_EQ(error.GetCode(), row.code) << row.pattern;
    // Several rows share a code, so the function name shows which check refused the pattern.
    EXPECT_STREQ(error.GetLocation().function, row.function) << row.pattern;
  }
  EXPECT_THROW(Matches("1", "0<Foo>"), ModuleError);
  EXPECT_EQ(ErrorThrownBy([] { return Matches("1", "0<Foo>"); }).GetMessage(),
            u"The pattern names the unknown operator 'Foo'.");
}

// Matching stops as soon as the result is known, so the unknown operator Foo goes unreported. A
// wrong kind, a failed earlier operator, an accepted alternative in Or or a differing earlier
// property each end it first.
TEST(MatchUnit, DoesNotExamineWhatItDoesNotReach) {
  Check({
      {"0<Foo>", {}, {"'x'"}},
      {"0<EqualValue: 1, Foo>", {}, {"2"}},
      {"0<Or: [1, 0<Foo>]>", {"1"}, {}},
      {"{a: 1, b: 0<Foo>}", {}, {"{a: 2, b: 0}"}},
  });
}

}  // namespace
}  // namespace Por
