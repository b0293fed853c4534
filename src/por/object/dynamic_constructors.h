#pragma once

#include "common/text/string.h"

// The builder functions of the record classes, by type name. Any thread may use the registry.
namespace Por {

namespace Util {
class UnitBuilderHandle;
}

// Writes the properties and traits of a type into the open composite of the handle, and returns the handle.
using DynamicConstructor = Util::UnitBuilderHandle (*)(Util::UnitBuilderHandle);

// Replaces an earlier entry of the same name.
void RegisterDynamicConstructor(Common::StringView typeName, DynamicConstructor constructor);

// Null for an unknown name.
DynamicConstructor FindDynamicConstructor(Common::StringView typeName);

}  // namespace Por
