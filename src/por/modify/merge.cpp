/*
 * Builds the merged unit by choosing, from the markers on the diff, between a plain copy, a full
 * replacement and a merge of value and then traits. Merge enters through MergeImpl, which demands
 * the packed marker and wraps failures. InternalMerge is also the point of recursion: the
 * composite and trait merges call it again for nested values, without that demand.
 */
#include "por/modify/merge.h"

#include "por/access/copy_unit.h"
#include "por/access/recursive_decoration.h"
#include "por/access/trait_views.h"
#include "por/access/traits.h"
#include "por/access/unit_printer.h"
#include "por/model/visit.h"
#include "por/modify/apply_diff.h"
#include "por/modify/diff_markers.h"
#include "por/modify/invalid_diff.h"
#include "por/modify/merge_traits.h"

namespace Por::Util {
namespace {

using namespace DiffMarkers;

UnitPtr MergeImpl(const View::Unit& destination, const View::Unit& diff, Construction::UnitFactory& factory,
                  bool withTraits) {
  // The wrapping happens here and not in InternalMerge, so a failure deep in the tree is wrapped
  // and dumped once, with the outermost units.
  try {
    return InternalMerge(destination, diff, factory, /*requirePacked=*/true, withTraits);
  } catch (const Common::Error& cause) {
    throw ModuleError(Common::MakeErrorWithTraceLevel(Errors::MergeFailed, Common::MessageKey::MergeFailed,
                                                      QUARRIN_HERE, UnitToString(destination),
                                                      DiffToString(diff, destination))
                          .WithCause(cause));
  }
}

UnitPtr CopyFullElement(const View::Unit& destination, const View::Unit& diff, Construction::UnitFactory& factory,
                        bool withTraits) {
  using WithoutTraits = View::RecursiveDecoration::UnitDecorator<View::HideTraitsUnit>;
  // The decorator hides traits at every depth, so without traits the diff's nested values come out
  // bare as well.
  UnitPtr result = withTraits ? CopyUnit(diff, factory) : CopyUnit(WithoutTraits(diff), factory);
  RemoveTrait(*result, PackedDiff);
  RemoveTrait(*result, FullElementCopy);
  RemoveTrait(*result, FixedTraitedFullCopy);
  // Asks the diff because the marker has just been taken off the result. Without it, a diff of 5
  // over a 3 that carries a trait gives 5 with the destination's trait.
  if (!HasTrait(diff, FixedTraitedFullCopy)) {
    CopyTraits(destination, *result, factory);
  }
  return result;
}

}  // namespace

UnitPtr Merge(const View::Unit& destination, const View::Unit& diff, Construction::UnitFactory& factory) {
  return MergeImpl(destination, diff, factory, /*withTraits=*/true);
}

UnitPtr InternalMerge(const View::Unit& destination, const View::Unit& diff, Construction::UnitFactory& factory,
                      bool requirePacked, bool withTraits) {
  if (requirePacked && !HasTrait(diff, PackedDiff)) {
    throw ModuleError(Detail::MakeInvalidDiffError(QUARRIN_HERE));
  }
  // Comes before the other markers are looked at; the copy keeps the destination's traits, so
  // MergeTraits is not needed.
  if (IsEmptyDiff(diff)) {
    return CopyUnit(destination, factory);
  }
  if (HasTrait(diff, FullElementCopy)) {
    return CopyFullElement(destination, diff, factory, withTraits);
  }
  // Both branches yield a top unit without traits, which MergeTraits relies on: it adds the
  // destination's surviving traits itself, and they would otherwise be there already.
  UnitPtr result = HasTrait(diff, TraitsOnlyDiff) ? CopyUnitValue(destination, factory)
                                                  : MergeValue(destination, diff, factory, withTraits);
  MergeTraits(destination, diff, *result, factory, withTraits);
  return result;
}

UnitPtr MergeValue(const View::Unit& destination, const View::Unit& diff, Construction::UnitFactory& factory,
                   bool withTraits) {
  UnitPtr result;
  // Generic parameters let this serve twice: for two values of one kind, and for the two kind
  // indexes passed when the kinds differ. It ignores them and copies from the diff.
  const auto replace = [&](const auto& /*left*/, const auto& /*right*/) { result = CopyUnitValue(diff, factory); };
  // The exact array and composite overloads win over the generic one, so an integer 3 with a diff
  // of 5 becomes 5, while two composites are merged property by property.
  const Overloaded merge{
      [&](const View::ArrayValue& left, const View::ArrayValue& right) {
        result = ApplyArrayDiff(left, right, factory);
      },
      [&](const View::CompositeValue& left, const View::CompositeValue& right) {
        result = ApplyCompositeDiff(left, right, factory, withTraits);
      },
      replace,
  };
  VisitSameKind(destination, diff, merge, replace);
  return result;
}

}  // namespace Por::Util
