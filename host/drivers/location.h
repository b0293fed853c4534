#pragma once

#include <optional>
#include <vector>

#include "common/text/string.h"

namespace Host {

// A place in the network. Every name is literal, and holds no slash.
struct Location {
  Common::String workgroup{};            // Matters only without levels; with neither, this is the network itself.
  std::vector<Common::String> levels{};  // The host, the share and the names below it.

  friend bool operator==(const Location&, const Location&) = default;
};

// The names between the slashes of `text`, without the empty ones.
std::vector<Common::String> SplitLevels(Common::StringView text);

// The name of the entry at `location`, as it stands in item keys. It must be exactly what the module works out as the
// parent of a key when it resolves one without credentials, so every driver gets its names from here.
Common::String MakeEntryName(const Location& location, bool container);

// The same for the entry called `child` in the host, share or directory whose entry name is `parentName`.
Common::String MakeEntryName(const Common::String& parentName, Common::StringView child, bool container);

// Nothing for a text that is no entry name. The name of a host and of anything below it holds no workgroup.
std::optional<Location> ParseEntryName(const Common::String& name);

}  // namespace Host
