#pragma once

#include "por/model/fwd.h"

namespace Por::Util {

// A new unit: `destination` as `diff` says it has changed. Neither input is written. A diff is an ordinary unit whose
// meaning lies in the traits of diff_markers.h; it must carry PackedDiff.
//
// Every error arrives as the ModuleError Errors::MergeFailed, with dumps of both units in its message and the first
// failure as its cause.
UnitPtr Merge(const View::Unit& destination, const View::Unit& diff, Construction::UnitFactory& factory);

// The steps of a merge. They pass errors on as they are. Without `withTraits` the diff adds no traits.

// Lets the markers on the diff's top unit decide how it applies.
UnitPtr InternalMerge(const View::Unit& destination, const View::Unit& diff, Construction::UnitFactory& factory,
                      bool requirePacked, bool withTraits);

// Applies an array to an array and a composite to a composite; any other diff replaces the value. The top unit of the
// result has no traits.
UnitPtr MergeValue(const View::Unit& destination, const View::Unit& diff, Construction::UnitFactory& factory,
                   bool withTraits);

}  // namespace Por::Util
