#include "common/diagnostics/log.h"

namespace Logging {

void Log(int level, const char* channel, const char* format, LineTag tag, ...) {
  std::va_list arguments;
  va_start(arguments, tag);
  Logging_LogWithTag(channel, level, format, arguments, tag);
  va_end(arguments);
}

}  // namespace Logging
