/*
 * Exercises the array value behind a unit: adding, removing and handing out elements. Each way of
 * adding has a form that takes ownership of a unit and one that copies a borrowed unit. The
 * fixture starts every test with [1, 2], and the last test runs the same reads through the view,
 * modification and construction interfaces.
 */
#include "por/memory/array_value_holder.h"

#include "por/model/typed_value.h"
#include "por/model/visit.h"
#include "tests/support/errors.h"
#include "tests/support/units.h"

namespace Por {
namespace {

using namespace Testing;

class ArrayHolder : public testing::Test {
 protected:
  const UnitPtr unit_ = MakeUnit("[1, 2]");
  // Refers into unit_, which must therefore stay declared before it.
  Construction::ArrayValue& array_ = ExpectValue<ValueTypeIndex::Array>(*unit_);
};

TEST_F(ArrayHolder, TakesOwnedUnitsAndCopiesBorrowedOnes) {
  const UnitPtr borrowed = MakeUnit("7<A>");
  array_.PushBack(*borrowed);
  array_.PushFront(*borrowed);
  array_.Insert(2, *borrowed);
  // Changing the borrowed unit afterwards shows that the array holds copies.
  Util::SetUnitValue(*borrowed, 0U);
  EXPECT_UNIT(*unit_, "[7<A>, 1, 7<A>, 2, 7<A>]");

  array_.Clear();
  array_.PushBack(MakeUnit("2"));
  array_.PushFront(MakeUnit("1"));
  // An index equal to the size appends. One past it is refused, as the test of refused calls
  // shows.
  array_.Insert(2, MakeUnit("3"));
  // The array is copied before it grows, so the new element holds the three earlier ones and not
  // itself.
  array_.PushBack(*unit_);
  EXPECT_UNIT(*unit_, "[1, 2, 3, [1, 2, 3]]");
}

TEST_F(ArrayHolder, RemovesFromEitherEndAndTheMiddle) {
  array_.PushBack(MakeUnit("3"));
  array_.PushBack(MakeUnit("4"));
  // [1, 2, 3, 4] becomes [1, 3, 4], and the two pops leave [3].
  array_.Remove(1);
  array_.PopFront();
  array_.PopBack();
  EXPECT_UNIT(*unit_, "[3]");
  array_.PopBack();
  // Popping from an empty array does nothing.
  array_.PopBack();
  array_.PopFront();
  EXPECT_TRUE(array_.IsEmpty());
}

TEST_F(ArrayHolder, ARefusedCallChangesNothing) {
  UnitPtr owned = MakeUnit("3");
  EXPECT_ERROR(0xFA000F, array_.Insert(3, std::move(owned)));
  // The refused call must not have taken the unit, which the next line uses again.
  ASSERT_NE(owned, nullptr);  // NOLINT(bugprone-use-after-move)
  EXPECT_ERROR(0xFA000F, array_.Insert(3, *owned));
  EXPECT_ERROR(0xFA000F, array_.Remove(2));
  EXPECT_ERROR(0xFA000B, array_.Insert(0, nullptr));
  EXPECT_ERROR(0xFA000B, array_.PushBack(nullptr));
  EXPECT_ERROR(0xFA000B, array_.PushFront(nullptr));
  EXPECT_UNIT(*unit_, "[1, 2]");
}

template <typename Array>
void ExpectElementsHandedOut(Array& filled, Array& empty) {
  std::string seen;
  const auto note = [&](ItemOf<Array>& element) { seen += Show(element); };
  auto processor = MakeProcessor<ItemOf<Array>>(note);
  filled.Back(processor);
  filled.Front(processor);
  filled.At(1, processor);
  filled.ForEach(processor);
  // Returning true ends the walk after the first element, and ForEach reports that it was stopped.
  EXPECT_TRUE(ForEach(filled, [&](ItemOf<Array>& element) {
    note(element);
    return true;
  }));
  // Back, Front and At(1) give 2, 1, 2, the full walk gives 1, 2 and the stopped one gives 1.
  EXPECT_EQ(seen, "212121");

  EXPECT_ERROR(0xFA000F, filled.At(2, processor));
  EXPECT_ERROR(0xFA000F, empty.Front(processor));
  EXPECT_ERROR(0xFA000F, empty.Back(processor));
}

TEST_F(ArrayHolder, EveryLayerHandsOutOnlyElementsThatExist) {
  ArrayValueHolder empty;
  ExpectElementsHandedOut<const View::ArrayValue>(array_, empty);
  ExpectElementsHandedOut<Modification::ArrayValue>(array_, empty);
  ExpectElementsHandedOut<Construction::ArrayValue>(array_, empty);
}

}  // namespace
}  // namespace Por
