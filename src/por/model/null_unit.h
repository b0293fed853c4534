#pragma once

#include "common/error/location.h"

namespace Por {

// Throws the ModuleError Errors::NullUnit: a unit, trait or property was required and none was given.
[[noreturn]] void ThrowNullUnit(const Common::ErrorLocation& location);

}  // namespace Por
