#pragma once

#include "por/model/fwd.h"
#include "por/model/name_key.h"

namespace Por::Util {

// The unit that `name` stands for in a composite, or in a serialized map: an array of composites with the key in
// "first" and the value in "second", of which the first with that key decides. Null when there is none, and for a null
// unit or one of another kind.
const View::Unit* FindMapElement(const View::Unit* unit, const NameKey& name);

}  // namespace Por::Util
