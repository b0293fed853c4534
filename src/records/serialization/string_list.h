#pragma once

#include <span>
#include <vector>

#include "common/text/string.h"
#include "records/serialization/unit_conversion.h"  // IWYU pragma: export

// Lets Por::Serialization::SerializeToUnit and its kin take a list of texts. Its unit is an array of strings that
// carries "IsContainer" = "vector".
namespace Serialization {

void Serialize(Serializer& serializer, const char* name, const std::vector<Common::String>& list);

// Replaces the content of `list`. A failure leaves in it what was read so far.
void Deserialize(Deserializer& deserializer, const char* name, std::vector<Common::String>& list);

// The unit that SerializeToUnit makes of `list`, at a fraction of the cost. Every listed item has one.
Por::UnitPtr MakeStringListUnit(std::span<const Common::String> list, Por::Construction::UnitFactory& factory);

}  // namespace Serialization
