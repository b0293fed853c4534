#pragma once

#include "por/model/fwd.h"

namespace Por::Util {

// Gives `result` the traits of `destination`, each kept, merged or dropped as the diff's traits of its name say, and
// then, if `withTraits`, those that the diff marks as added.
void MergeTraits(const View::Unit& destination, const View::Unit& diff, Construction::Unit& result,
                 Construction::UnitFactory& factory, bool withTraits);

}  // namespace Por::Util
