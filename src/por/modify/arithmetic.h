#pragma once

#include "por/model/fwd.h"

// The arithmetic of diff states: each changes the value of `left` by that of `right`. Integers wrap around.
//
// Both units must be of one integer kind or, for the first two, doubles. Any other pair throws Errors::MergeFailed as a
// plain Common::Error and changes nothing.
namespace Por::Util {

void IncrementUnit(Modification::Unit& left, const View::Unit& right);
void DecrementUnit(Modification::Unit& left, const View::Unit& right);
void BitwiseAndUnit(Modification::Unit& left, const View::Unit& right);
void BitwiseOrUnit(Modification::Unit& left, const View::Unit& right);

}  // namespace Por::Util
