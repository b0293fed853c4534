/*
 * Computes a three-way order of unit trees. CompareUnits asks CompareValues first and
 * CompareTraits only on a tie; arrays, composites and traits are each handed to a walker that
 * collects the verdict while pair_walk feeds it items. The walkers call CompareUnits again for
 * nested units. What a walker answers matters as much as what it records: true ends the walk, so a
 * walker that still needs later items must answer false even after it has seen a difference.
 */
#include "por/compare/order.h"

#include <optional>

#include "por/compare/error_order.h"
#include "por/compare/pair_walk.h"
#include "por/compare/three_way.h"
#include "por/model/visit.h"

namespace Por::Util {
namespace {

using Detail::ThreeWay;

class ArrayComparisonWalker final : public ArrayElementsWalker {
 public:
  bool ProcessPair(const View::Unit& left, const View::Unit& right) override { return Note(CompareUnits(left, right)); }
  bool ProcessLeftOnly(const View::Unit& /*left*/) override { return Note(1); }
  bool ProcessRightOnly(const View::Unit& /*right*/) override { return Note(-1); }

  int GetResult() const { return result_; }

 private:
  // The first nonzero result ends the walk and is kept, so later elements cannot change it.
  bool Note(int result) {
    result_ = result;
    return result != 0;
  }

  int result_ = 0;
};

class CompositeComparisonWalker final : public CompositePropertyWalker {
 public:
  bool ProcessPair(const View::Property& left, const View::Property& right) override {
    // Keeps the first difference among shared properties. Once the left has shown a name of its
    // own, names will decide, and comparing further values would be wasted work.
    if (byValues_ == 0 && !leftName_) {
      byValues_ = CompareUnits(left.GetValue(), right.GetValue());
    }
    // Goes on even after a difference, since a name found on one side only outweighs it.
    return false;
  }

  bool ProcessLeftOnly(const View::Property& left) override {
    if (!leftName_) {
      leftName_ = left.GetName();
    }
    // The walk must reach the right side, whose first unmatched name is needed for the result too.
    return false;
  }

  bool ProcessRightOnly(const View::Property& right) override {
    rightName_ = right.GetName();
    return true;
  }

  // An absent name is less than any name. For {a=1, b=1} against {a=2}, the pair `a` gives -1, but
  // `b` is on the left only, so the result is 1.
  int GetResult() const { return leftName_ || rightName_ ? ThreeWay(leftName_, rightName_) : byValues_; }

 private:
  int byValues_ = 0;
  std::optional<NameKey> leftName_;
  std::optional<NameKey> rightName_;
};

class TraitsComparisonWalker final : public UnitTraitsWalker {
 public:
  // Paired traits are equal, so they never decide.
  bool ProcessPair(const View::Trait& /*left*/, const View::Trait& /*right*/) override { return false; }

  // Never stops the walk, as that would keep the right side's unmatched traits from being offered.
  bool ProcessLeftOnly(const View::Trait& left) override {
    Offer(left_, left);
    return false;
  }

  bool ProcessRightOnly(const View::Trait& right) override {
    Offer(right_, right);
    // Stops at the first trait of another name, which Offer would ignore anyway. This counts on
    // traits of one name standing together in the set. `right_` is set here, because Offer accepts
    // the first trait it gets.
    return right.GetName() != right_->GetName();
  }

  int GetResult() const {
    if (left_ == nullptr || right_ == nullptr) {
      return ThreeWay(left_ != nullptr, right_ != nullptr);
    }
    // With x=3 and x=1 on the left and x=2 on the right, none pair; Offer has kept x=1 on the
    // left, so 1 meets 2 and the result is -1.
    const int byName = ThreeWay(left_->GetName(), right_->GetName());
    return byName != 0 ? byName : CompareUnits(left_->GetValue(), right_->GetValue());
  }

 private:
  // Keeps the least trait of the first name offered.
  static void Offer(const View::Trait*& candidate, const View::Trait& trait) {
    if (candidate == nullptr ||
        (trait.GetName() == candidate->GetName() && IsUnitLess(trait.GetValue(), candidate->GetValue()))) {
      candidate = &trait;
    }
  }

  const View::Trait* left_ = nullptr;
  const View::Trait* right_ = nullptr;
};

constexpr Overloaded PerformValueCompare{
    [](const View::NilValue&, const View::NilValue&) { return 0; },
    []<PlainValue Value>(const Value& left, const Value& right) { return ThreeWay(left.GetValue(), right.GetValue()); },
    [](const View::ComplexValue<Common::Error>& left, const View::ComplexValue<Common::Error>& right) {
      return CompareErrors(left.GetValue(), right.GetValue());
    },
    [](const View::ArrayValue& left, const View::ArrayValue& right) { return CompareArrays(left, right); },
    [](const View::CompositeValue& left, const View::CompositeValue& right) { return CompareComposites(left, right); },
};

}  // namespace

int CompareUnits(const View::Unit& left, const View::Unit& right) {
  if (&left == &right) {
    return 0;
  }
  const int byValues = CompareValues(left, right);
  return byValues != 0 ? byValues : CompareTraits(left, right);
}

bool IsUnitLess(const View::Unit& left, const View::Unit& right) {
  return CompareUnits(left, right) < 0;
}

int CompareValues(const View::Unit& left, const View::Unit& right) {
  int result = 0;
  // One of the two callbacks sets the result: the first for values of one kind, the second for
  // kinds that differ.
  VisitSameKind(
      left, right, [&](const auto& a, const auto& b) { result = PerformValueCompare(a, b); },
      [&](ValueTypeIndex a, ValueTypeIndex b) { result = ThreeWay(a, b); });
  return result;
}

int CompareTraits(const View::Unit& left, const View::Unit& right) {
  TraitsComparisonWalker walker;
  WalkTraitPairs(left, right, walker);
  return walker.GetResult();
}

int CompareArrays(const View::ArrayValue& left, const View::ArrayValue& right) {
  // Sizes decide before any element is looked at, so [9] comes before [1, 2]. The walk below
  // therefore meets no surplus elements.
  if (const int bySize = ThreeWay(left.GetSize(), right.GetSize()); bySize != 0) {
    return bySize;
  }
  ArrayComparisonWalker walker;
  WalkArrayElementPairs(left, right, walker);
  return walker.GetResult();
}

int CompareComposites(const View::CompositeValue& left, const View::CompositeValue& right) {
  CompositeComparisonWalker walker;
  WalkCompositePropertyPairs(left, right, walker);
  return walker.GetResult();
}

}  // namespace Por::Util
