#pragma once

#include <cstdarg>
#include <cstdint>

#include "platform/api.h"

namespace Common {
class Error;
}  // namespace Common

namespace Logging {

// The place in the sources that a log line comes from.
struct LineTag {
  const char* file;
  const char* function;
  std::uint32_t line;
};

// Where the module's trace ends up. It is called from any thread, applies its own level settings and does not throw.
class Tracer {
 public:
  virtual ~Tracer() = default;

  virtual void WriteText(const void* context, int level, std::uint16_t code1, std::uint16_t code2,
                         const char16_t* text) = 0;
  virtual void WriteData(const void* context, int level, std::uint16_t code1, std::uint16_t code2, const char16_t* text,
                         const void* data, std::uint32_t size) = 0;
  virtual void WriteError(const void* context, int level, const Common::Error& error) = 0;
};

}  // namespace Logging

extern "C" {

// Never null; borrowed.
QUARRIN_API Logging::Tracer* Logging_GetTracer();

QUARRIN_API Logging::LineTag Logging_BuildLineTag(const char* file, const char* function, std::uint32_t line);

// `channel` may be null. Does not throw.
QUARRIN_API void Logging_LogWithTag(const char* channel, int level, const char* format, std::va_list arguments,
                                    Logging::LineTag tag);
}
