#pragma once

#include "common/text/message_key.h"
#include "common/text/string.h"

namespace Host {

Common::StringView GetEnglishText(Common::MessageKey key);

}  // namespace Host
