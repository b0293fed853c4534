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
  const UnitPtr unit = MakeUnit("[1, 2]");
  Construction::ArrayValue& array = ExpectValue<ValueTypeIndex::Array>(*unit);
};

TEST_F(ArrayHolder, TakesOwnedUnitsAndCopiesBorrowedOnes) {
  const UnitPtr borrowed = MakeUnit("7<A>");
  array.PushBack(*borrowed);
  array.PushFront(*borrowed);
  array.Insert(2, *borrowed);
  Util::SetUnitValue(*borrowed, 0U);
  EXPECT_UNIT(*unit, "[7<A>, 1, 7<A>, 2, 7<A>]");

  array.Clear();
  array.PushBack(MakeUnit("2"));
  array.PushFront(MakeUnit("1"));
  array.Insert(2, MakeUnit("3"));
  array.PushBack(*unit);
  EXPECT_UNIT(*unit, "[1, 2, 3, [1, 2, 3]]");
}

TEST_F(ArrayHolder, RemovesFromEitherEndAndTheMiddle) {
  array.PushBack(MakeUnit("3"));
  array.PushBack(MakeUnit("4"));
  array.Remove(1);
  array.PopFront();
  array.PopBack();
  EXPECT_UNIT(*unit, "[3]");
  array.PopBack();
  array.PopBack();
  array.PopFront();
  EXPECT_TRUE(array.IsEmpty());
}

TEST_F(ArrayHolder, ARefusedCallChangesNothing) {
  UnitPtr owned = MakeUnit("3");
  EXPECT_ERROR(0xFA000F, array.Insert(3, std::move(owned)));
  ASSERT_NE(owned, nullptr);  // NOLINT(bugprone-use-after-move)
  EXPECT_ERROR(0xFA000F, array.Insert(3, *owned));
  EXPECT_ERROR(0xFA000F, array.Remove(2));
  EXPECT_ERROR(0xFA000B, array.Insert(0, nullptr));
  EXPECT_ERROR(0xFA000B, array.PushBack(nullptr));
  EXPECT_ERROR(0xFA000B, array.PushFront(nullptr));
  EXPECT_UNIT(*unit, "[1, 2]");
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
  EXPECT_TRUE(ForEach(filled, [&](ItemOf<Array>& element) { return note(element), true; }));
  EXPECT_EQ(seen, "212121");

  EXPECT_ERROR(0xFA000F, filled.At(2, processor));
  EXPECT_ERROR(0xFA000F, empty.Front(processor));
  EXPECT_ERROR(0xFA000F, empty.Back(processor));
}

TEST_F(ArrayHolder, EveryLayerHandsOutOnlyElementsThatExist) {
  ArrayValueHolder empty;
  ExpectElementsHandedOut<const View::ArrayValue>(array, empty);
  ExpectElementsHandedOut<Modification::ArrayValue>(array, empty);
  ExpectElementsHandedOut<Construction::ArrayValue>(array, empty);
}

}  // namespace
}  // namespace Por
