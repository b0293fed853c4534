#pragma once

#include <memory>

#include "por/model/fwd.h"

namespace Serialization {

class Serializer;

// Writes a whole unit, which may be null, into the open structure. A serializer that knows units takes it as a value
// without a name; any other gets IsEmptyElementName and, for a unit, its walk route as the blob ValueElementName.
Serializer& Serialize(Serializer& serializer, const Por::View::Unit* unit);
Serializer& Serialize(Serializer& serializer, const std::shared_ptr<const Por::View::Unit>& unit);

}  // namespace Serialization
