#include "por/memory/composite_value_holder.h"

#include <string>
#include <thread>
#include <utility>

#include "por/model/visit.h"
#include "tests/support/errors.h"
#include "tests/support/units.h"

namespace Por {
namespace {

using namespace Testing;

TEST(CompositeHolder, KeepsOnePropertyPerNameInByteOrder) {
  const UnitPtr unit = MakeUnit("{b: 1, a: 2, c: 3, b: 4, Z: 5}");
  EXPECT_EQ(Show(*unit), "{Z: 5, a: 2, b: 4, c: 3}");

  auto& composite = ExpectValue<ValueTypeIndex::Composite>(*unit);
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
  EXPECT_EQ(iterator.Current()->GetName(), "p000");
  composite.Remove("p150");
  EXPECT_FALSE(Find(std::as_const(composite), "p150", [](const View::Property&) {}));
}

TEST(CompositeHolder, ThreadsMayReadALargeCompositeSetOutOfOrderAtOnce) {
  std::string set = "{";
  for (int i = 99; i >= 0; --i) {
    set += "p" + std::to_string(100 + i) + ": " + std::to_string(i) + (i > 0 ? ", " : "}");
  }
  const UnitPtr unit = MakeUnit(set);
  std::string shown[2];
  {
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
  iterator.Next();
  EXPECT_FALSE(iterator.IsValid());
  EXPECT_EQ(iterator.Current(), nullptr);

  composite.Set(Factory().CreateProperty("c", MakeUnit("3")));
  ASSERT_TRUE(iterator.IsValid());
  EXPECT_EQ(iterator.Current()->GetName(), "c");

  iterator = {};
  iterator.Next();
  EXPECT_FALSE(iterator.IsValid());
}

}  // namespace
}  // namespace Por
