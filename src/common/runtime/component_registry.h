#pragma once

#include <string>
#include <string_view>

#include "common/error/error.h"
#include "common/runtime/component_provider.h"

namespace Runtime {

// The name by which error messages call a component; empty for one that is known by its number only.
std::string GetComponentName(ComponentId id);

Common::Error MakeNotFoundError(ComponentId id);
Common::Error MakeBadCastError(ComponentId id, std::string_view interfaceName);

}  // namespace Runtime
