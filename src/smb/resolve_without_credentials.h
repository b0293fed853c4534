#pragma once

#include <memory>
#include <vector>

#include "file_provider/entry_queries.h"
#include "items/item_key.h"

// What a path alone tells about its item, for resolving a key without opening anything.
namespace QelFileItemProvider {

// The request option that asks for such a resolve. Its presence counts, whatever its value.
inline constexpr char ResolveWithoutCredentialsOption[] = "ParentResolvingWithoutCredentialsPropertyTitle";

// The host, the share and the names below it.
using Levels = std::vector<Common::String>;

// `location` is unescaped, such as smb:/host/share/.
Levels SplitIntoLevels(Common::StringView location);

// The key of the parent of the item at `path`, whose query has `levels`; there must be at least one.
Vorel::Zat::ItemKey MakeParentKey(const Common::String& path, const Levels& levels, const Common::String& workgroup);

// An entry that has only its path and the kind that this implies: no display name, attributes, children or parent.
std::shared_ptr<Entry> MakePlaceholderEntry(Common::String path);

}  // namespace QelFileItemProvider
