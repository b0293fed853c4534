#pragma once

#include "platform/logging.h"

namespace Logging {

// Writes one line to the host's log, from any thread. `level` is one of Common::TraceLevels; `channel` may be null;
// `format` is that of printf.
[[gnu::format(printf, 3, 5)]] void Log(int level, const char* channel, const char* format, LineTag tag, ...);

}  // namespace Logging

// Logs a line tagged with the place of the statement.
#define QUARRIN_LOG(level, channel, format, ...) \
  ::Logging::Log(level, channel, format, Logging_BuildLineTag(__FILE__, __PRETTY_FUNCTION__, __LINE__), __VA_ARGS__)
