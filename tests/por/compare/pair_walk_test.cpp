/*
 * Tests the walks that match the elements, properties or traits of two units and report each as a
 * pair or as present on one side. A Recorder turns the calls into a log, where "=" joins a pair,
 * "<" marks the left side and ">" the right. Returning true from a callback must end the whole
 * walk, which the unit 0 triggers.
 */
#include "por/compare/pair_walk.h"

#include "por/model/visit.h"
#include "tests/support/units.h"

namespace Por::Util {
namespace {

using namespace Testing;

// Writes down the values it is offered, and stops at the unit 0.
template <typename Item>
struct Recorder final : PairWalker<Item> {
  bool ProcessPair(const Item& left, const Item& right) override {
    const bool stop = Note(" ", left);
    // The result for the right unit is dropped on purpose: in a pair, only a 0 on the left stops
    // the walk.
    Note("=", right);
    return stop;
  }
  bool ProcessLeftOnly(const Item& left) override { return Note(" <", left); }
  bool ProcessRightOnly(const Item& right) override { return Note(" >", right); }

  bool Note(const char* mark, const View::Unit& unit) {
    log += mark + Show(unit);
    return Show(unit) == "0";
  }
  // Properties and traits are logged by value alone, so the logs show no names.
  bool Note(const char* mark, const auto& named) { return Note(mark, named.GetValue()); }

  std::string log;
};

// Only Kind has to be given; the other two types follow from the signature of the walk function.
template <ValueTypeIndex Kind, typename Value, typename Item>
std::string Walk(void (*walk)(const Value&, const Value&, PairWalker<Item>&), const char* left, const char* right) {
  Recorder<Item> recorder;
  // The parsed units are temporaries that live to the end of this statement, long enough for the
  // references handed to the walk.
  walk(ExpectValue<Kind>(*MakeUnit(left)), ExpectValue<Kind>(*MakeUnit(right)), recorder);
  return recorder.log;
}

TEST(PairWalk, PairsElementsByIndex) {
  const auto walk = [](auto... texts) { return Walk<ValueTypeIndex::Array>(WalkArrayElementPairs, texts...); };
  EXPECT_EQ(walk("[1]", "[2, 3, 4]"), " 1=2 >3 >4");
  // The 0 on the left ends the walk before 3. In the next line it sits in a pair, and the right
  // elements 3 and 4 are not reported either.
  EXPECT_EQ(walk("[1, 2, 0, 3]", "[4]"), " 1=4 <2 <0");
  EXPECT_EQ(walk("[0, 1]", "[2, 3, 4]"), " 0=2");
  EXPECT_EQ(walk("[]", "[]"), "");
}

TEST(PairWalk, PairsPropertiesByName) {
  const auto walk = [](auto... texts) { return Walk<ValueTypeIndex::Composite>(WalkCompositePropertyPairs, texts...); };
  // The left side is finished first, pairs and single properties alike. What only the right side
  // has follows, so a: 3 comes late despite its name, and d: 0 stops the walk before e.
  EXPECT_EQ(walk("{b: 1, c: 2}", "{a: 3, b: 4, d: 0, e: 5}"), " 1=4 <2 >3 >0");
  EXPECT_EQ(walk("{b: 0, c: 2}", "{a: 3, b: 4}"), " 0=4");
}

TEST(PairWalk, PairsTraitsByNameAndEqualUnit) {
  const auto walk = [](const char* left, const char* right) {
    Recorder<View::Trait> recorder;
    WalkTraitPairs(*MakeUnit(left), *MakeUnit(right), recorder);
    return recorder.log;
  };
  EXPECT_EQ(walk("nil<A: 1, A: 2>", "nil<A: 2, B: 1>"), " <1 2=2 >1");
  // The names match but 1 and 1<X> are different units, so each is reported for its own side.
  EXPECT_EQ(walk("nil<A: 1>", "nil<A: 1<X>>"), " <1 >1<X>");
  EXPECT_EQ(walk("nil<A: 0>", "nil<B: 1>"), " <0");
}

}  // namespace
}  // namespace Por::Util
