#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "common/text/message_key.h"
#include "common/text/string.h"
#include "platform/api.h"

namespace Host {

// Lays the texts of one language out as the module reads them.
QUARRIN_API std::vector<std::byte> BuildTextTable(const std::function<Common::StringView(Common::MessageKey)>& textOf);

// Makes `table` the current language, or English when it is null, and tells the subscribers. The table is borrowed for
// as long as any of its texts is in use.
QUARRIN_API void SetTextTable(const std::byte* table);

QUARRIN_API std::size_t CountLanguageSubscriptions();

}  // namespace Host
