#pragma once

#include "por/model/fwd.h"

namespace Por::Util {

// Writes the value of `source` into `destination`, which must have its shape: the same kind, the source's traits, and
// in a composite every property of the source, each in turn of the right shape. An array takes the source's elements in
// place of its own. The destination keeps its traits and its other properties. Either unit may lie inside the other.
//
// A difference in shape throws a ModuleError (Errors::AssignTraitMissing, AssignKindMismatch or AssignPropertyMissing).
// Every failure, a lack of memory included, leaves the destination as it was.
void Assign(Modification::Unit& destination, const View::Unit& source, Construction::UnitFactory& factory);

}  // namespace Por::Util
