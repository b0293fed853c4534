/*
 * Applies constraint objects to pattern units through a handle, compares the resulting text, and
 * for ValueIn also runs the pattern through MatchUnit.
 */
#include "por/handle/constraints.h"

#include <vector>

#include "por/match/unit_match.h"
#include "tests/support/errors.h"
#include "tests/support/units.h"

namespace Por {
namespace {

using namespace Testing;

TEST(Constraints, ValueInReplacesItsTargetByASortedSet) {
  const Unit pattern(MakeUnit("{Name: 5<Old>}"));
  // The repeated 'a' is dropped and the rest sorted, which gives ['a', 'b'].
  const auto constraint = MakeValueInConstraint(std::vector<Common::String>{u"b", u"a", u"a"});

  pattern["Name"].ApplyConstraint(constraint.get());
  pattern[".Owner.Name"].ApplyConstraint(constraint.get());

  // The old value 5 and its trait are gone, and the missing Owner was created on the way to its
  // Name.
  EXPECT_UNIT(pattern.Get(), "{Name: ''<ValueIn: ['a', 'b']>, Owner: {Name: ''<ValueIn: ['a', 'b']>}}");
  EXPECT_TRUE(MatchUnit(*MakeUnit("{Name: 'a', Owner: {Name: 'b'}}"), pattern.Get()));
  EXPECT_FALSE(MatchUnit(*MakeUnit("{Name: 'a', Owner: {Name: 'c'}}"), pattern.Get()));
}

TEST(Constraints, IsCreatesACompositeOrAddsToWhatIsThere) {
  Unit pattern;
  const Detail::IsConstraint first(u"A");
  const Detail::IsConstraint second(u"B");

  pattern.ApplyConstraint(&first);
  pattern["ID"].Set(MakeUnit("7"));
  // The composite already exists by now, so ID survives and the second Is joins the first.
  pattern.ApplyConstraint(&second);

  EXPECT_UNIT(pattern.Get(), "{ID: 7}<Is: 'A', Is: 'B'>");
}

TEST(Constraints, NullIsRefused) {
  EXPECT_ERROR(0xFA0001, Unit().ApplyConstraint(nullptr));
}

}  // namespace
}  // namespace Por
