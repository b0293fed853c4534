/*
 * Exercises the composite value, which keeps one property per name and shows them in byte order.
 * Small composites are checked for replacement, lookup and removal. Large ones are filled from the
 * last name to the first, so that properties are still waiting to be sorted in when they are read,
 * replaced or removed. Iterators hold a position in the live composite, so later changes show
 * through them.
 */
#include "por/memory/composite_value_holder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>
#include <utility>

#include "por/model/visit.h"
#include "tests/support/bytes_in_use.h"
#include "tests/support/errors.h"
#include "tests/support/units.h"

namespace Por {
namespace {

using namespace Testing;

TEST(CompositeHolder, KeepsOnePropertyPerNameInByteOrder) {
  // The second b replaces the first, and 'Z' comes before 'a' because its byte is smaller.
  const UnitPtr unit = MakeUnit("{b: 1, a: 2, c: 3, b: 4, Z: 5}");
  EXPECT_EQ(Show(*unit), "{Z: 5, a: 2, b: 4, c: 3}");

  auto& composite = ExpectValue<ValueTypeIndex::Composite>(*unit);
  // Find reports whether the name exists, whatever the callback returns.
  EXPECT_TRUE(Find(composite, "a", [](Construction::Property&) { return false; }));
  EXPECT_FALSE(Find(composite, "aa", [](Construction::Property&) { FAIL(); }));
  composite.Remove("aa");
  composite.Remove("a");
  EXPECT_ERROR(0xFA000B, composite.Set(nullptr));
  EXPECT_EQ(Show(*unit), "{Z: 5, b: 4, c: 3}");
}

// A large composite sorts in what was set out of order when it is next read.
TEST(CompositeHolder, AmongManyPropertiesSetOutOfOrderTheLastOfANameStays) {
  std::string set = "{";
  std::string stored = "{";
  for (int i = 99; i >= 0; --i) {
    set += "p" + std::to_string(100 + i) + ": " + std::to_string(i) + ", ";
  }
  for (int i = 0; i < 100; ++i) {
    stored += "p" + std::to_string(100 + i) + ": " + (i == 50 ? "'last'" : std::to_string(i)) + (i < 99 ? ", " : "}");
  }
  // p150 is set three times in all, first as 50 within the descending run. Only 'last' may remain,
  // in its sorted place.
  const UnitPtr unit = MakeUnit(set + "p150: 'first', p150: 'last'}");
  EXPECT_EQ(Show(*unit), stored);

  auto& composite = ExpectValue<ValueTypeIndex::Composite>(*unit);
  composite.Set(Factory().CreateProperty("p000", Factory().CreateNil()));
  composite.Set(Factory().CreateProperty("p100", Factory().CreateNil()));
  auto iterator = composite.GetIterator();
  EXPECT_EQ(iterator.Current()->GetName(), "p000");
  iterator.Next();
  EXPECT_EQ(Show(iterator.Current()->GetValue()), "nil");
  composite.Set(Factory().CreateProperty("p0", Factory().CreateNil()));
  // The iterator stands at position 1. 'p0' sorts before 'p000' and moves everything up by one, so
  // that position now shows p000 instead of p100.
  EXPECT_EQ(iterator.Current()->GetName(), "p000");
  composite.Remove("p150");
  // None of the earlier values set for p150 may reappear once the name is removed.
  EXPECT_FALSE(Find(std::as_const(composite), "p150", [](const View::Property&) {}));
}

// Of 200 names set from the last to the first, 64 go in place, the next 64 wait until the last of them sorts them in,
// and the rest wait. Were they held, 10,000 properties would take about 1.5 MB; the bound leaves room for blocks that
// the allocator keeps for reuse.
TEST(CompositeHolder, SettingANameOfALargeCompositeAgainAndAgainHoldsOnlyTheLast) {
  // The names run from p299 down to p100. The first 64 end at p236 and the next 64 at p172, so
  // p250, p200 and p150 fall into one group each.
  std::string set = "{";
  for (int i = 199; i >= 0; --i) {
    set += "p" + std::to_string(100 + i) + ": " + std::to_string(i) + (i > 0 ? ", " : "}");
  }
  // In place from the first, sorted in by a later Set, waiting.
  for (const NameKey& name : {NameKey("p250"), NameKey("p200"), NameKey("p150")}) {
    SCOPED_TRACE(name.GetName());
    const UnitPtr unit = MakeUnit(set);
    auto& composite = ExpectValue<ValueTypeIndex::Composite>(*unit);

    // Measured after the composite is built, so the difference covers just the repeated Set calls.
    const std::ptrdiff_t before = BytesInUse();
    for (std::uint32_t i = 1; i <= 10'000; ++i) {
      composite.Set(Factory().CreateProperty(name, Factory().CreateDWord(i)));
    }
    EXPECT_LT(BytesInUse() - before, 16 * 1024);

    int count = 0;
    ForEach(std::as_const(composite), [&](const View::Property& property) {
      // Counting up from p100 proves order, no gaps and no duplicates in one pass.
      EXPECT_EQ(property.GetName(), NameKey("p" + std::to_string(100 + count)));
      EXPECT_EQ(Show(property.GetValue()), property.GetName() == name ? "10000" : std::to_string(count));
      ++count;
    });
    EXPECT_EQ(count, 200);
  }
}

TEST(CompositeHolder, ThreadsMayReadALargeCompositeSetOutOfOrderAtOnce) {
  std::string set = "{";
  for (int i = 99; i >= 0; --i) {
    set += "p" + std::to_string(100 + i) + ": " + std::to_string(i) + (i > 0 ? ", " : "}");
  }
  // Nothing may read the unit before the threads do. The first read sorts in the waiting
  // properties, and the two threads have to meet at that step.
  const UnitPtr unit = MakeUnit(set);
  std::string shown[2];
  {
    // Both threads join at the end of the block, before the texts are compared.
    std::jthread first([&] { shown[0] = Show(*unit); });
    std::jthread second([&] { shown[1] = Show(*unit); });
  }
  EXPECT_EQ(shown[0], shown[1]);
  EXPECT_EQ(shown[0].substr(0, 24), "{p100: 0, p101: 1, p102:");
}

TEST(CompositeHolder, AnIteratorFollowsTheLiveCompositeAndStopsAtItsEnd) {
  const UnitPtr unit = MakeUnit("{a: 1, b: 2}");
  auto& composite = ExpectValue<ValueTypeIndex::Composite>(*unit);
  EXPECT_EQ(std::as_const(composite).GetIterator().Current()->GetName(), "a");

  auto iterator = composite.GetIterator();
  iterator.Next();
  EXPECT_EQ(iterator.Current()->GetName(), "b");
  iterator.Next();
  // A further Next at the end does not move the position, so the property added below lands
  // exactly where the iterator stands.
  iterator.Next();
  EXPECT_FALSE(iterator.IsValid());
  EXPECT_EQ(iterator.Current(), nullptr);

  composite.Set(Factory().CreateProperty("c", MakeUnit("3")));
  ASSERT_TRUE(iterator.IsValid());
  EXPECT_EQ(iterator.Current()->GetName(), "c");

  // A default iterator belongs to no composite, and advancing it is harmless.
  iterator = {};
  iterator.Next();
  EXPECT_FALSE(iterator.IsValid());
}

}  // namespace
}  // namespace Por
