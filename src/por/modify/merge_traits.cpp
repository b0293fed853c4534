/*
 * Carries traits over to a merged unit in two passes. The first walks the destination's traits and
 * lets a DestinationTraitProcessor look through the diff's traits of the same name to keep, change
 * or drop the one at hand. The second, run when traits may be added, has an AddedTraitsCollector
 * append what the diff marks as added. Changed trait values go back through InternalMerge, so they
 * may be diffs themselves.
 */
#include "por/modify/merge_traits.h"

#include <utility>

#include "por/access/copy_unit.h"
#include "por/access/properties.h"
#include "por/access/trait_views.h"
#include "por/access/traits.h"
#include "por/compare/equality.h"
#include "por/model/visit.h"
#include "por/modify/diff_markers.h"
#include "por/modify/invalid_diff.h"
#include "por/modify/merge.h"

namespace Por::Util {
namespace {

using namespace DiffMarkers;
using Detail::MakeInvalidDiffError;

constexpr NameKey PreviousValue = "PreviousValue";
constexpr NameKey NewValue = "NewValue";

// Decides, from the diff's traits of its name, what becomes of one trait of the destination.
class DestinationTraitProcessor final : public ItemProcessor<const View::Trait> {
 public:
  DestinationTraitProcessor(const View::Unit& value, Construction::UnitFactory& factory)
      : value_(value), factory_(factory) {}

  bool Process(const View::Trait& diffTrait) override {
    const View::Unit& change = diffTrait.GetValue();
    // Several full diffs may share a name, so one that does not match lets the search go on and a
    // match ends it. After a packed change the search continues, so that a second change to the
    // same trait is found and rejected.
    if (HasTrait(change, FullDiff)) {
      ProcessFullDiff(change);
      return found_;
    }
    // An added trait says nothing about the existing one of its name; the collector handles it.
    if (!HasTrait(change, Added)) {
      ProcessPackedDiff(change);
    }
    return false;
  }

  // Null when the trait is removed.
  UnitPtr TakeResult() { return found_ ? std::move(result_) : CopyUnit(value_, factory_); }

 private:
  void ProcessPackedDiff(const View::Unit& change) {
    if (found_) {
      throw ModuleError(MakeInvalidDiffError(QUARRIN_HERE));
    }
    Apply(change);
  }

  void ProcessFullDiff(const View::Unit& change) {
    if (found_) {
      throw ModuleError(MakeInvalidDiffError(QUARRIN_HERE));
    }
    VisitExpected<ValueTypeIndex::Composite>(change, [&](const View::CompositeValue& fullDiff) { Visit(fullDiff); });
  }

  // A full diff concerns only the trait that has its previous value.
  void Visit(const View::CompositeValue& fullDiff) {
    // Find reports whether the property exists, not whether it is equal, so the comparison needs a
    // flag of its own.
    bool matched = false;
    const auto match = [&](const View::Property& previous) {
      matched = AreUnitsEqual(value_, previous.GetValue()) && !HasTrait(previous.GetValue(), Added);
    };
    if (!Find(fullDiff, PreviousValue, match)) {
      throw ModuleError(MakeInvalidDiffError(QUARRIN_HERE));
    }
    // With destination traits of one name and values 1 and 3, a full diff from 1 to 2 matches the
    // first, which becomes 2; the second does not match and is copied as 3. NewValue is not looked
    // up without a match.
    if (matched && !Find(fullDiff, NewValue, [&](const View::Property& next) { Apply(next.GetValue()); })) {
      throw ModuleError(MakeInvalidDiffError(QUARRIN_HERE));
    }
  }

  void Apply(const View::Unit& change) {
    // Set before the test for Removed: a null result_ then means removal, whereas without found_
    // TakeResult would copy the old value back.
    found_ = true;
    if (!HasTrait(change, Removed)) {
      result_ = InternalMerge(value_, change, factory_, /*requirePacked=*/false, /*withTraits=*/true);
    }
  }

  const View::Unit& value_;
  Construction::UnitFactory& factory_;
  bool found_ = false;
  UnitPtr result_;
};

// Appends the diff's added traits to a result that already holds the destination's. Traits without
// an added marker, in either form, are passed over.
class AddedTraitsCollector final : public ItemProcessor<const View::Trait> {
 public:
  AddedTraitsCollector(Construction::Unit& result, Construction::UnitFactory& factory)
      : result_(result), factory_(factory) {}

  bool Process(const View::Trait& diffTrait) override {
    try {
      if (UnitPtr value = CopyAddedValue(diffTrait.GetValue())) {
        AddTrait(result_, diffTrait.GetName(), std::move(value), factory_);
      }
    } catch (const Common::Error& cause) {
      throw ModuleError(MakeInvalidDiffError(QUARRIN_HERE).WithCause(cause));
    }
    return false;
  }

 private:
  // Null when the change adds nothing.
  UnitPtr CopyAddedValue(const View::Unit& change) const {
    if (!HasTrait(change, FullDiff)) {
      // The marker is stripped from the copy, or it would stay in the result as an ordinary trait.
      return HasTrait(change, Added) ? CopyUnit(View::ExcludeTraitUnit(change, Added), factory_) : nullptr;
    }
    const View::CompositeValue& fullDiff = ExpectValue<ValueTypeIndex::Composite>(change);
    // In a full diff the addition is marked on the previous value, which the destination pass
    // refuses to match for that reason.
    return PropertyHasTrait(fullDiff, PreviousValue, Added)
               ? CopyUnit(GetProperty(fullDiff, NewValue).GetValue(), factory_)
               : nullptr;
  }

  Construction::Unit& result_;
  Construction::UnitFactory& factory_;
};

}  // namespace

void MergeTraits(const View::Unit& destination, const View::Unit& diff, Construction::Unit& result,
                 Construction::UnitFactory& factory, bool withTraits) {
  ForEach(destination.GetTraits(), [&](const View::Trait& trait) {
    // A fresh processor for each trait, since found_ and result_ describe a single one.
    DestinationTraitProcessor processor(trait.GetValue(), factory);
    diff.GetTraits().Find(trait.GetName(), processor);
    if (UnitPtr value = processor.TakeResult()) {
      AddTrait(result, trait.GetName(), std::move(value), factory);
    }
  });
  // Without traits, changes and removals of the destination's own traits still apply; just the
  // additions are left out.
  if (withTraits) {
    AddedTraitsCollector collector(result, factory);
    diff.GetTraits().ForEach(collector);
  }
}

}  // namespace Por::Util
