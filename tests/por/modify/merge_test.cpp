/*
 * Checks Merge, which applies a diff to a destination and returns the result as a new unit. The
 * diff is itself a unit whose traits act as markers, telling what is added, removed, replaced or
 * computed; Merge demands the PackedDiff marker on top. Values are resolved by kind, with separate
 * rules for arrays, composites and the traits themselves. A failure surfaces as one 0xFA000C error
 * that shows both units and has the original error as its cause.
 */
#include "por/modify/merge.h"

#include <initializer_list>
#include <string>

#include <gmock/gmock.h>

#include "common/text/utf.h"
#include "por/access/recursive_decoration.h"
#include "por/access/trait_views.h"
#include "por/model/errors.h"
#include "tests/support/errors.h"
#include "tests/support/units.h"

namespace Por::Util {
namespace {

using namespace Testing;

// Adds the marker that Merge insists on, so that the tables need not repeat it. Takes the unit
// over and hands it back.
UnitPtr Pack(UnitPtr diff) {
  diff->GetTraits().Add(Factory().CreateTrait("PackedDiff", Factory().CreateNil()));
  return diff;
}

// The texts are borrowed, so they must live until ExpectMerges returns.
struct Case {
  const char* destination;
  const char* diff;
  const char* result;
};

void ExpectMerges(std::initializer_list<Case> cases) {
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.destination << " with " << row.diff);
    EXPECT_UNIT(*Merge(*MakeUnit(row.destination), *Pack(MakeUnit(row.diff)), Factory()), row.result);
  }
}

TEST(Merge, TheTopMarkersDecideInTheirOrder) {
  // EmptyDiff outranks the others and leaves 1<A> alone. FullElementCopy comes next: it takes the
  // value verbatim, inner markers included, and adds the diff's traits to the destination's,
  // unless FixedTraitedFullCopy makes it drop the destination's. TraitsOnlyDiff comes last; beside
  // FullElementCopy it is copied like an ordinary trait.
  ExpectMerges({
      {"1<A>", "2<EmptyDiff, FullElementCopy, TraitsOnlyDiff>", "1<A>"},
      {"{a: 1}<A>", "{b: 2<Added>}<FullElementCopy, B>", "{b: 2<Added>}<A, B>"},
      {"1<A>", "2<FullElementCopy, FixedTraitedFullCopy, B>", "2<B>"},
      {"1", "2<FullElementCopy, TraitsOnlyDiff>", "2<TraitsOnlyDiff>"},
      {"{a: 1<X>}<A: 1>", "{a: 2}<TraitsOnlyDiff, A: 2>", "{a: 1<X>}<A: 2>"},
  });
}

TEST(Merge, ADiffOfAnotherKindOrAPlainOneReplacesTheValue) {
  // Only the value is replaced. The traits still follow the diff rules, so A stays and the
  // unmarked B is not added. Markers inside a replacing array are copied as they are, because
  // there is no array to apply them to.
  ExpectMerges({
      {"'a'", "'b'", "'b'"},
      {"1<A>", "'b'<B>", "'b'<A>"},
      {"{a: 1}", "nil", "nil"},
      {"{a: 1}", "[1, 2<Removed>]", "[1, 2<Removed>]"},
  });
}

TEST(Merge, AnArrayDiffAddsInFrontAndRemovesByValue) {
  // Added elements come first, in diff order and without their marker, then what is left of the
  // destination: 4<X>, 5, 1, 3. The element's own traits do not count in the comparison, so
  // removing 1 also takes 1<T>, but traits further inside do: [1] does not match [1<T>]. Unmarked
  // diff elements and removals without a match have no effect, and Removed beats Added.
  ExpectMerges({
      {"[1, 2, 3]", "[2<Removed>, 4<Added, X>, 5<Added>]", "[4<X>, 5, 1, 3]"},
      {"[1, 1<T>, 2<T>]", "[1<Removed>]", "[2<T>]"},
      {"[1]", "[1, 7, 5<Removed>]", "[1]"},
      {"[1, 2]", "[1<Removed, Added>]", "[2]"},
      {"[[1<T>], [1]]", "[[1]<Removed>]", "[[1<T>]]"},
  });
}

// Enough removed values that they are looked up by hash: equal ones must still meet, and unequal ones not.
TEST(Merge, AnArrayDiffRemovesByValueAmongManyRemovedValues) {
  // The special cases: 0.0 removes -0.0, as the two compare equal, whereas nan equals nothing,
  // itself included, and stays. {a: 1<T>} leaves {a: 1} because of the inner trait. With the 20
  // even numbers from the loop, 25 values are removed.
  std::string destination = "[[1<T>], [1], {a: 1}, -0.0, nan, 'x'<T>";
  std::string diff = "[[1]<Removed>, {a: 1<T>}<Removed>, 0.0<Removed>, nan<Removed>, 'x'<Removed>";
  std::string result = "[[1<T>], {a: 1}, nan";
  for (int i = 0; i < 40; ++i) {
    destination += ", " + std::to_string(i);
    if (i % 2 == 0) {
      diff += ", " + std::to_string(i) + "<Removed>";
    } else {
      result += ", " + std::to_string(i);
    }
  }
  // The joined strings are temporaries that live until the end of this statement, long enough for
  // the pointers in the row.
  ExpectMerges({{(destination + "]").c_str(), (diff + "]").c_str(), (result + "]").c_str()}});
}

TEST(Merge, ACompositeDiffResolvesEachPropertyOfTheDestination) {
  // An unmarked or AddOrUpdate property is merged into the old one, so y survives; Added and
  // StateDeclaration replace it whole, traits included. Arithmetic markers carry their operand in
  // the trait: 10 + 3 is 13, 10 - 3 is 7, 6 & 3 is 2, 6 | 3 is 7. Only one of them is applied per
  // property: in the last row the decrement wins with 10 - 2 = 8, while applying both would give
  // 9.
  ExpectMerges({
      {"{a: 1<T>, b: 2, c: 3<T>}", "{a: 5, b: nil<Removed, Added>}", "{a: 5<T>, c: 3<T>}"},
      {"{a: {x: 1, y: 2}}", "{a: {x: 5}}", "{a: {x: 5, y: 2}}"},
      {"{a: {x: 1, y: 2}}", "{a: {x: 5}<AddOrUpdate>}", "{a: {x: 5, y: 2}}"},
      {"{a: {x: 1, y: 2}<T>}", "{a: {x: 5}<Added>}", "{a: {x: 5}}"},
      {"{a: {x: 1, y: 2}<T>}", "{a: {x: 5}<StateDeclaration, U>}", "{a: {x: 5}<U>}"},
      {"{a: 1}", "{a: 2<EmptyDiff>}", "{a: 1}"},
      {"{a: 10<T>, b: 10, c: 6, d: 6}",
       "{a: nil<IncrementState: 3>, b: nil<DecrementState: 3>, c: nil<BitwiseAndState: 3>, d: nil<BitwiseOrState: 3>}",
       "{a: 13<T>, b: 7, c: 2, d: 7}"},
      {"{n: 10}", "{n: nil<BitwiseOrState: 1, DecrementState: 2>}", "{n: 8}"},
  });
}

TEST(Merge, APropertyThatOnlyTheDiffHasNeedsAMarkerOrAnArray) {
  // Without a marker the property is dropped, and an Added deeper inside does not help b. State
  // markers do count, on the property or on its children, and then the stated value is taken as it
  // is: 7 with IncrementState 3 stays 7. An unmarked array is merged as if into an empty one,
  // which keeps only its added elements.
  ExpectMerges({
      {"{}", "{a: 9, b: {x: 1<Added>}, c: [1<Added>]<Removed>}", "{}"},
      {"{}", "{a: 1<Added, T>, b: 2<AddOrUpdate, T>}", "{a: 1<T>, b: 2<T>}"},
      {"{}", "{a: {x: 1<StateDeclaration>, y: 2<IncrementState: 1>}}", "{a: {x: 1, y: 2<IncrementState: 1>}}"},
      {"{}", "{a: {x: 7<IncrementState: 3>, y: 8<DecrementState: 3>}}", "{a: {x: 7, y: 8}}"},
      {"{}", "{a: 7<BitwiseAndState: 1, BitwiseOrState: 2>}", "{a: 7}"},
      {"{}", "{a: [1<Added>, 2]<T>}", "{a: [1]<T>}"},
  });
}

TEST(Merge, DiffTraitsChangeRemoveAndAddTraits) {
  // A plain trait replaces those of the same name, so A: 3 supersedes both A: 1 and A: 2; with no
  // namesake, like D, it is dropped. Added puts it beside the existing ones. FullDiff picks one of
  // several by PreviousValue and appends NewValue, which is why A: 2 comes before A: 5. In the
  // last row PreviousValue carries Added, and the old trait stays beside the new.
  ExpectMerges({
      {"0<A: 1, B: 1, C: 1>", "0<A: 2, B: nil<Removed>, D: 1>", "0<A: 2, C: 1>"},
      {"0<A: 1, A: 2>", "0<A: 3>", "0<A: 3>"},
      {"0<A: {x: 1, y: 2}>", "0<A: {x: 5}>", "0<A: {x: 5, y: 2}>"},
      {"0<B: 1>", "0<B: 4<Added, X>>", "0<B: 1, B: 4<X>>"},
      {"0<A: 1, A: 2>", "0<A: {PreviousValue: 1, NewValue: 5}<FullDiff>>", "0<A: 2, A: 5>"},
      {"0<A: 1, A: 2>", "0<A: {PreviousValue: 2, NewValue: nil<Removed>}<FullDiff>>", "0<A: 1>"},
      {"0<A: 1<Added>>", "0<A: {PreviousValue: 1<Added>, NewValue: 5<X>}<FullDiff>>", "0<A: 1<Added>, A: 5<X>>"},
  });
}

// With both flags false, InternalMerge accepts a diff without PackedDiff and strips the diff's
// traits at each depth. FixedTraitedFullCopy still drops the destination's A, so that result has
// no traits at all.
TEST(Merge, WithoutTraitsTheDiffAddsNone) {
  const auto merge = [](const char* diff) {
    return InternalMerge(*MakeUnit("{a: 1}<A>"), *MakeUnit(diff), Factory(), false, false);
  };
  EXPECT_UNIT(*merge("{a: 2<B: 1<Added>>}<B: 1<Added>>"), "{a: 2}<A>");
  EXPECT_UNIT(*merge("{b: [2<B>]<B>}<FullElementCopy, B>"), "{b: [2]}<A>");
  EXPECT_UNIT(*merge("{b: 2<B>}<FullElementCopy, FixedTraitedFullCopy>"), "{b: 2}");
}

TEST(Merge, EveryFailureIsWrappedOnce) {
  // The causes column lists the error codes below the wrapper, and the function column where the
  // first of them arose. A failure two levels deep, as in {a: {n: 1}}, still gets one wrapper, not
  // one per level. The last two rows hold two codes because the destination lacks trait A and the
  // lookup error is itself wrapped.
  const struct {
    const char* destination;
    const char* diff;
    Codes causes;
    const char* function;
  } cases[] = {
      {"1", "2", {0xFA000C}, "InternalMerge"},
      {"{a: {n: 1}}", "{a: {n: nil<IncrementState: 1u8>}}<PackedDiff>", {0xFA000C}, "Apply"},
      {"{n: 1}", "{n: nil<IncrementState: 1, IncrementState: 2>}<PackedDiff>", {0xFA001C}, "Process"},
      {"{a: 0<A: 1>}", "{a: 0<Added, A: 2, A: 3>}<PackedDiff>", {0xFA000C}, "ProcessPackedDiff"},
      {"0<A: 1>", "0<PackedDiff, A: 2, A: {}<FullDiff>>", {0xFA000C}, "ProcessFullDiff"},
      {"0<A: 1>", "0<PackedDiff, A: {}<FullDiff>>", {0xFA000C}, "Visit"},
      {"0<A: 1>", "0<PackedDiff, A: {PreviousValue: 1}<FullDiff>>", {0xFA000C}, "Visit"},
      {"0<A: 1>", "0<PackedDiff, A: 2<FullDiff>>", {0xFA000A}, "MakeTypeMismatchError"},
      {"0", "0<PackedDiff, A: 2<FullDiff>>", {0xFA000C, 0xFA000A}, "Process"},
      {"0", "0<PackedDiff, A: {}<FullDiff>>", {0xFA000C, 0xFA000D}, "Process"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.diff);
    const Common::Error error =
        ErrorThrownBy([&] { return Merge(*MakeUnit(row.destination), *MakeUnit(row.diff), Factory()); });
    EXPECT_EQ(error.GetCode(), 0xFA000CU);
    // Wrapper and cause often share the code 0xFA000C, so the function name is what tells them
    // apart.
    EXPECT_STREQ(error.GetLocation().function, "MergeImpl");
    EXPECT_EQ(CodesOf(error.GetCause()), row.causes);
    EXPECT_STREQ(error.GetCause().GetLocation().function, row.function);
  }
}

TEST(Merge, ItsErrorShowsBothUnitsButNoSecret) {
  // Values are hidden by property name, by the Obscured trait or by the credentials class. The
  // diff's Key and Login carry no such trait themselves; only their counterparts here do, so the
  // diff has to be masked by what the destination says.
  const UnitPtr destination =
      MakeUnit("{Name: 'before', Password: 'secret1', Sub: {Key: ''<Obscured>, Login: {}<Is: 'Common::Credentials'>}}");
  const UnitPtr diff =
      MakeUnit("{Name: 'after', Password: 'secret2', Sub: {Key: 'secret3', Login: {UserName: 'secret4'}}}");
  EXPECT_THROW(Merge(*destination, *diff, Factory()), ModuleError);
  const Common::Error error = ErrorThrownBy([&] { return Merge(*destination, *diff, Factory()); });
  EXPECT_THAT(Common::ConvertToUtf8(error.GetMessage()),
              testing::AllOf(testing::ContainsRegex("before.*after"), testing::Not(testing::HasSubstr("secret"))));
}

TEST(Merge, TheDestinationMayBeAViewWhosePartsAreShortLived) {
  const UnitPtr unit = MakeUnit("{a: {b: 1<T>, c: [2<T>]}<T>}");
  // Hides the traits at each depth, so no T reaches the result, although the unit below has three.
  const View::RecursiveDecoration::UnitDecorator<View::HideTraitsUnit> view(*unit);
  constexpr char Diff[] = "{a: {b: 5, c: [3<Added>]}}";

  EXPECT_UNIT(*Merge(view, *Pack(MakeUnit(Diff)), Factory()), "{a: {b: 5, c: [3, 2]}}");
  // The diff is not packed, so this takes the failure path, where the error text has to be built
  // from the view as well.
  EXPECT_ERROR(0xFA000C, Merge(view, *MakeUnit(Diff), Factory()));
}

}  // namespace
}  // namespace Por::Util
