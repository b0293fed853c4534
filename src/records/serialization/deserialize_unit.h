#pragma once

#include "por/model/fwd.h"

namespace Por {
class Unit;
}

// Reads the whole unit that Serialize of por/serialize/serialize_unit.h wrote into the open structure. After a
// failure the target is as it was.
namespace Serialization {

class Deserializer;

// Gives null where an absent unit was written.
void Deserialize(Deserializer& deserializer, Por::UnitPtr& unit);

// An absent unit removes the one at the handle's path, or the root for a handle of the root.
void Deserialize(Deserializer& deserializer, Por::Unit& handle);

}  // namespace Serialization
