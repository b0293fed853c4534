/*
 * Tests that the hash of a unit agrees with equality, which hash tables depend on: units that
 * compare equal must have equal hashes. The wrapper classes present a unit whose traits each
 * appear twice, the second time through a foreign trait type, to show that neither repetition nor
 * origin affects the hash. A second test checks the opposite side, that differing trait values
 * lead to different hashes.
 */
#include "por/compare/unit_hash.h"

#include <utility>

#include "por/compare/equality.h"
#include "por/compare/order.h"
#include "tests/support/units.h"

namespace Por::Util {
namespace {

using namespace Testing;

// A trait of another factory, which does not know its hash.
class ForeignTrait final : public View::Trait {
 public:
  explicit ForeignTrait(const View::Trait& trait) : trait_(trait) {}

  const NameKey& GetName() const override { return trait_.GetName(); }
  const View::Unit& GetValue() const override { return trait_.GetValue(); }

 private:
  // A reference, so the wrapped trait must outlive this object.
  const View::Trait& trait_;
};

// Hands out each trait of a set twice, as a set that keeps equal traits would: as it is, and as one of another factory.
class TraitsTwice final : public View::Traits {
 public:
  explicit TraitsTwice(const View::Traits& traits) : traits_(traits) {}

  void ForEach(ItemProcessor<const View::Trait>& processor) const override {
    // The qualified name is needed because the member ForEach hides the free function. If the
    // processor stops at the first copy, the short circuit skips the second.
    Por::ForEach(traits_,
                 [&](const View::Trait& trait) { return processor.Process(trait) || Foreign(trait, processor); });
  }
  void Find(const NameKey& name, ItemProcessor<const View::Trait>& processor) const override {
    ForEachNamed(traits_, name,
                 [&](const View::Trait& trait) { return processor.Process(trait) || Foreign(trait, processor); });
  }

 private:
  static bool Foreign(const View::Trait& trait, ItemProcessor<const View::Trait>& processor) {
    // Lives only during this call, so a processor must not keep a reference to it.
    const ForeignTrait foreign(trait);
    return processor.Process(foreign);
  }

  const View::Traits& traits_;
};

class WithTraitsTwice final : public View::Unit {
 public:
  explicit WithTraitsTwice(const View::Unit& unit) : unit_(unit), traits_(unit.GetTraits()) {}

  // The value passes through untouched; just the traits are doubled.
  void Accept(View::UnitReader& reader) const override { unit_.Accept(reader); }
  const View::Traits& GetTraits() const override { return traits_; }

 private:
  const View::Unit& unit_;
  TraitsTwice traits_;
};

TEST(UnitHash, AgreesWithEquality) {
  // Each pair is equal but differs in form: in the sign of zero, which has other bits, or in the
  // order in which properties or traits are written.
  const std::pair<const char*, const char*> cases[] = {
      {"0.0", "-0.0"},
      {"error(0x10, 0x20)", "error(0x10, 0x20)"},
      {"[1<v: 0>, {b: 2, a: 1}]", "[1<v: 0>, {a: 1, b: 2}]"},
      {"nil<B: 1, A: 2<v: 'x'>, A: 1>", "nil<A: 1, A: 2<v: 'x'>, B: 1>"},
      {"nil<A: nil<v: [1, nil<w: -0.0>]>>", "nil<A: nil<v: [1, nil<w: 0.0>]>>"},
  };
  for (const auto& [left, right] : cases) {
    SCOPED_TRACE(testing::Message() << left << " against " << right);
    const UnitPtr a = MakeUnit(left);
    const UnitPtr b = MakeUnit(right);
    // Equality is asserted first, since the hashes need to match only for equal units.
    ASSERT_TRUE(AreUnitsEqual(*a, *b));
    ASSERT_EQ(CompareUnits(*a, *b), 0);
    EXPECT_EQ(HashUnit(*a), HashUnit(*b));
    EXPECT_EQ(HashValue(*a), HashValue(*b));
    const WithTraitsTwice twice(*a);
    ASSERT_TRUE(AreUnitsEqual(twice, *b));
    // Repeated traits must count once. A plain sum of their hashes would double, and an exclusive
    // or would cancel them out.
    EXPECT_EQ(HashUnit(twice), HashUnit(*b));
  }
}

// Units that differ only in the value of a trait, however deep, would otherwise all be compared with each other.
TEST(UnitHash, TakesInTheValuesOfTraits) {
  const std::pair<const char*, const char*> cases[] = {
      {"nil<v: 0>", "nil<v: 1>"},
      {"nil<A: nil<v: 0>>", "nil<A: nil<v: 1>>"},
      {"nil<A: 1, A: 2>", "nil<A: 1, A: 3>"},
      {"[nil<v: 0>]", "[nil<v: 1>]"},
      {"{a: nil<A: nil<v: 0>>}", "{a: nil<A: nil<v: 1>>}"},
  };
  for (const auto& [left, right] : cases) {
    SCOPED_TRACE(testing::Message() << left << " against " << right);
    EXPECT_NE(HashUnit(*MakeUnit(left)), HashUnit(*MakeUnit(right)));
  }
  // HashValue leaves out the traits of the unit itself but takes in those of its elements. Hence
  // the array hashes differ here, while those of the two bare nil values below agree.
  EXPECT_NE(HashValue(*MakeUnit("[nil<v: 0>]")), HashValue(*MakeUnit("[nil<v: 1>]")));
  EXPECT_EQ(HashValue(*MakeUnit("nil<v: 0>")), HashValue(*MakeUnit("nil<v: 1>")));
}

}  // namespace
}  // namespace Por::Util
