/*
 * Decides whether two unit trees are equal, stopping at the first difference it meets.
 * AreUnitsEqual compares traits and then values; AreValuesEqual hands two values of one kind to
 * ValueComparator, which returns to AreUnitsEqual through ArraysEqual or CompositesEqual for
 * nested units. Traits are matched as a set through TraitFinder, whose searches call AreUnitsEqual
 * in turn, so the recursion runs through traits as well as values.
 */
#include "por/compare/equality.h"

#include <algorithm>
#include <functional>

#include <boost/container/small_vector.hpp>

#include "por/compare/error_order.h"
#include "por/compare/pair_walk.h"
#include "por/compare/trait_finder.h"
#include "por/model/visit.h"

namespace Por::Util {
namespace {

const View::Unit& UnitOf(const View::Unit& element) {
  return element;
}

const View::Unit& UnitOf(const View::Property& property) {
  return property.GetValue();
}

template <typename Item>
class EqualityChecker final : public PairWalker<Item> {
 public:
  bool ProcessPair(const Item& left, const Item& right) override {
    return Note(AreUnitsEqual(UnitOf(left), UnitOf(right)));
  }
  bool ProcessLeftOnly(const Item& /*left*/) override { return Note(false); }
  bool ProcessRightOnly(const Item& /*right*/) override { return Note(false); }

  bool GetResult() const { return equal_; }

 private:
  // A walk goes on while the answer is false, so the first inequality ends it and stays in
  // `equal_`. For [1, 2] and [1, 3, 4] the second pair ends the walk, and the surplus 4 is never
  // offered.
  bool Note(bool equal) {
    equal_ = equal;
    return !equal;
  }

  bool equal_ = true;
};

constexpr Overloaded ValueComparator{
    [](const View::NilValue&, const View::NilValue&) { return true; },
    []<PlainValue Value>(const Value& left, const Value& right) { return left.GetValue() == right.GetValue(); },
    [](const View::ComplexValue<Common::Error>& left, const View::ComplexValue<Common::Error>& right) {
      return CompareErrors(left.GetValue(), right.GetValue()) == 0;
    },
    [](const View::ArrayValue& left, const View::ArrayValue& right) { return ArraysEqual(left, right); },
    [](const View::CompositeValue& left, const View::CompositeValue& right) { return CompositesEqual(left, right); },
};

}  // namespace

bool AreUnitsEqual(const View::Unit& left, const View::Unit& right) {
  // The address test also makes a unit that holds a NaN equal to itself, which the comparison of
  // its value would deny.
  return &left == &right || (AreTraitsEqual(left, right) && AreValuesEqual(left, right));
}

bool AreValuesEqual(const View::Unit& left, const View::Unit& right) {
  // Stays false for different kinds, as the second callback does nothing.
  bool equal = false;
  VisitSameKind(
      left, right, [&](const auto& a, const auto& b) { equal = ValueComparator(a, b); },
      [](ValueTypeIndex, ValueTypeIndex) {});
  return equal;
}

bool ArraysEqual(const View::ArrayValue& left, const View::ArrayValue& right) {
  EqualityChecker<View::Unit> checker;
  WalkArrayElementPairs(left, right, checker);
  return checker.GetResult();
}

bool CompositesEqual(const View::CompositeValue& left, const View::CompositeValue& right) {
  EqualityChecker<View::Property> checker;
  WalkCompositePropertyPairs(left, right, checker);
  return checker.GetResult();
}

bool AreTraitsIncluded(const View::Unit& part, const View::Unit& whole) {
  TraitFinder inWhole(whole.GetTraits());
  // ForEach gives true when its callback stopped it, here at a trait without a match, so an empty
  // `part` is included in any `whole`.
  return !ForEach(part.GetTraits(), [&](const View::Trait& trait) { return inWhole.FindFirst(trait) == nullptr; });
}

bool AreTraitsEqual(const View::Unit& left, const View::Unit& right) {
  // Testing inclusion both ways would compare each pair twice, and so double the work with every level of traits on
  // traits. One pass notes the matched traits of the right side instead.
  TraitFinder inRight(right.GetTraits());
  boost::container::small_vector<const View::Trait*, 16> matched;
  const bool leftHasMore = ForEach(left.GetTraits(), [&](const View::Trait& trait) {
    const TraitFinder::Found equal = inRight.FindAll(trait);
    matched.insert(matched.end(), equal.begin(), equal.end());
    return equal.empty();
  });
  if (leftHasMore) {
    return false;
  }
  // With x=1 twice on the left and once on the right, `matched` holds one address twice; the
  // search below tolerates that, and the sets are equal. std::less orders even addresses of
  // unrelated objects, which a bare < need not.
  std::sort(matched.begin(), matched.end(), std::less<>());
  return !ForEach(right.GetTraits(), [&](const View::Trait& trait) {
    return !std::binary_search(matched.begin(), matched.end(), &trait, std::less<>());
  });
}

}  // namespace Por::Util
