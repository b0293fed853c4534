#include "por/modify/apply_diff.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_map>
#include <utility>

#include "por/access/arrays.h"
#include "por/access/copy_unit.h"
#include "por/access/properties.h"
#include "por/access/trait_views.h"
#include "por/access/traits.h"
#include "por/compare/equality.h"
#include "por/compare/unit_hash.h"
#include "por/memory/array_value_holder.h"
#include "por/memory/view_object_ref.h"
#include "por/model/unit.h"
#include "por/model/visit.h"
#include "por/modify/arithmetic.h"
#include "por/modify/diff_markers.h"
#include "por/modify/merge.h"

namespace Por::Util {
namespace {

using namespace DiffMarkers;
using Construction::UnitFactory;

struct ArithmeticState {
  const NameKey& marker;
  void (*apply)(Modification::Unit& left, const View::Unit& right);
};

// The first that a diff carries is the one applied.
constexpr ArithmeticState ArithmeticStates[] = {
    {IncrementState, IncrementUnit},
    {DecrementState, DecrementUnit},
    {BitwiseAndState, BitwiseAndUnit},
    {BitwiseOrState, BitwiseOrUnit},
};

UnitPtr CopyWithout(const NameKey& marker, const View::Unit& unit, UnitFactory& factory) {
  return CopyUnit(View::ExcludeTraitUnit(unit, marker), factory);
}

// The new value of a property that both sides have; null when it is removed.
UnitPtr ResolveDiffProperty(const View::Unit& original, const View::Unit& change, UnitFactory& factory,
                            bool withTraits) {
  const auto merge = [&](const View::Unit& diff) {
    return InternalMerge(original, diff, factory, /*requirePacked=*/false, withTraits);
  };
  if (HasTrait(change, Removed)) {
    return nullptr;
  }
  if (HasTrait(change, AddOrUpdate)) {
    return merge(View::ExcludeTraitUnit(change, AddOrUpdate));
  }
  if (HasTrait(change, Added)) {
    // The added value replaces this result later, but a diff that cannot be merged still fails.
    return merge(change);
  }
  if (HasTrait(change, StateDeclaration)) {
    return CopyWithout(StateDeclaration, change, factory);
  }
  for (const ArithmeticState& state : ArithmeticStates) {
    if (HasTrait(change, state.marker)) {
      const View::Unit& amount = GetUniqueTraitByName(change, state.marker);
      UnitPtr result = CopyUnit(original, factory);
      state.apply(*result, amount);
      return result;
    }
  }
  return merge(change);
}

// A copy from which `markers` are gone at every depth; null when it carries none of them.
UnitPtr CopyIfMarked(std::initializer_list<NameKey> markers, const View::Unit& change, UnitFactory& factory) {
  if (std::none_of(markers.begin(), markers.end(),
                   [&](const NameKey& marker) { return HasTraitRecursive(change, marker); })) {
    return nullptr;
  }
  UnitPtr copy = CopyUnit(change, factory);
  for (const NameKey& marker : markers) {
    RemoveTraitRecursive(*copy, marker);
  }
  return copy;
}

// The value of a property that only the diff has, marked neither as added nor as removed; null when it is dropped.
UnitPtr MakeNewProperty(const View::Unit& change, UnitFactory& factory) {
  if (HasTrait(change, AddOrUpdate)) {
    return CopyWithout(AddOrUpdate, change, factory);
  }
  if (UnitPtr declared = CopyIfMarked({StateDeclaration}, change, factory)) {
    return declared;
  }
  // With nothing to compute from, the diff's own value is the start.
  if (UnitPtr counter = CopyIfMarked({IncrementState, DecrementState}, change, factory)) {
    return counter;
  }
  if (UnitPtr flags = CopyIfMarked({BitwiseAndState, BitwiseOrState}, change, factory)) {
    return flags;
  }
  UnitPtr array;
  VisitKind<ValueTypeIndex::Array>(change, [&](const View::ArrayValue& elements) {
    array = ApplyArrayDiff(ArrayValueHolder(), elements, factory);
    CopyTraits(change, *array, factory);
  });
  return array;
}

// Whether a value is among those that a diff removes. Each element that survives would be compared with every removed
// one, so many of them are indexed by hash, and then only those that may be equal are compared.
class RemovedValues {
 public:
  explicit RemovedValues(const ArrayValueHolder& removed) : removed_(removed) {
    if (removed.GetSize() > FewUnitsToIndex) {
      ForEach(removed, [&](const View::Unit& value) { byHash_.emplace(HashValue(value), &value); });
    }
  }

  bool Contains(const View::Unit& value) const {
    if (removed_.GetSize() <= FewUnitsToIndex) {
      return ArrayContainsValue(ViewObjectRef(removed_), value);
    }
    const auto [first, last] = byHash_.equal_range(HashValue(value));
    return std::any_of(first, last, [&](const auto& candidate) { return AreValuesEqual(value, *candidate.second); });
  }

 private:
  const ArrayValueHolder& removed_;
  std::unordered_multimap<std::size_t, const View::Unit*> byHash_;
};

}  // namespace

UnitPtr ApplyArrayDiff(const View::ArrayValue& destination, const View::ArrayValue& diff, UnitFactory& factory) {
  UnitPtr result = factory.CreateArray();
  Construction::ArrayValue& elements = ExpectValue<ValueTypeIndex::Array>(*result);
  ArrayValueHolder removed;
  ForEach(diff, [&](const View::Unit& element) {
    if (HasTrait(element, Removed)) {
      removed.PushBack(CopyUnitValue(element, factory));
    } else if (HasTrait(element, Added)) {
      elements.PushBack(CopyWithout(Added, element, factory));
    }
  });
  const RemovedValues removedValues(removed);
  ForEach(destination, [&](const View::Unit& element) {
    if (!removedValues.Contains(element)) {
      elements.PushBack(CopyUnit(element, factory));
    }
  });
  return result;
}

UnitPtr ApplyCompositeDiff(const View::CompositeValue& destination, const View::CompositeValue& diff,
                           UnitFactory& factory, bool withTraits) {
  UnitPtr result = factory.CreateComposite();
  Construction::CompositeValue& properties = ExpectValue<ValueTypeIndex::Composite>(*result);
  const auto set = [&](const NameKey& name, UnitPtr value) {
    if (value) {
      properties.Set(factory.CreateProperty(name, std::move(value)));
    }
  };

  ForEach(destination, [&](const View::Property& original) {
    const auto resolve = [&](const View::Property& change) {
      set(original.GetName(), ResolveDiffProperty(original.GetValue(), change.GetValue(), factory, withTraits));
    };
    if (!Find(diff, original.GetName(), resolve)) {
      set(original.GetName(), CopyUnit(original.GetValue(), factory));
    }
  });

  ForEach(diff, [&](const View::Property& property) {
    const View::Unit& change = property.GetValue();
    if (HasTrait(change, Removed)) {
      return;
    }
    if (HasTrait(change, Added)) {
      set(property.GetName(), CopyWithout(Added, change, factory));
    } else if (!HasProperty(properties, property.GetName())) {
      set(property.GetName(), MakeNewProperty(change, factory));
    }
  });
  return result;
}

}  // namespace Por::Util
