#pragma once

#include "por/model/fwd.h"

// The merge of arrays and composites. Each result is a new unit without traits of its own.
namespace Por::Util {

// The diff's added elements, then those of the destination whose values the diff does not remove. Elements are never
// merged, and one without a marker has no effect.
UnitPtr ApplyArrayDiff(const View::ArrayValue& destination, const View::ArrayValue& diff,
                       Construction::UnitFactory& factory);

// Resolves each property by the markers on the diff's property of its name. A property that only the diff has is added
// if it carries a marker or is an array, and dropped otherwise.
UnitPtr ApplyCompositeDiff(const View::CompositeValue& destination, const View::CompositeValue& diff,
                           Construction::UnitFactory& factory, bool withTraits);

}  // namespace Por::Util
