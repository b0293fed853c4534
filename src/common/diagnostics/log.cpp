/*
 * Forwards a printf-style message and its line tag to the host's log; a null format is reported
 * and then dropped.
 */
#include "common/diagnostics/log.h"

#include "common/diagnostics/safe_assert.h"

namespace Logging {

void Log(int level, const char* channel, const char* format, LineTag tag, ...) {
  QUARRIN_ASSERT(format);
  if (format == nullptr) {
    return;
  }
  std::va_list arguments;
  va_start(arguments, tag);
  Logging_LogWithTag(channel, level, format, arguments, tag);
  va_end(arguments);
}

}  // namespace Logging
