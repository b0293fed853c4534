#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "addon/addon.h"
#include "common/system/guid.h"

namespace Vorel::Qel {

// A protection add-on for items that can be browsed but never protected: its selections refuse every item at once,
// with Errors::ItemCannotBeProtected, and do not ask the host's.
std::unique_ptr<Core::Addon> CreateProhibitingProtectionAddon(const Common::Guid& id, std::string_view itemType,
                                                              std::string name);

}  // namespace Vorel::Qel
