#include "module/trace_binding.h"

#include <atomic>

#include "platform/logging.h"

namespace Logging {
namespace {

constinit std::atomic<bool> bound = false;

}  // namespace

Bind::Bind() {
  if (!bound) {
    Common::CompositeTraceLogic::Register(this);
    bound = true;
  }
}

Bind::~Bind() {
  Common::CompositeTraceLogic::Unregister(this);
}

void Bind::WriteText(const void* context, int level, Common::TraceCode code1, Common::TraceCode code2,
                     const char16_t* text) {
  Logging_GetTracer()->WriteText(context, level, code1, code2, text);
}

void Bind::WriteData(const void* context, int level, Common::TraceCode code1, Common::TraceCode code2,
                     const char16_t* text, const void* data, std::uint32_t size) {
  Logging_GetTracer()->WriteData(context, level, code1, code2, text, data, size);
}

void Bind::WriteError(const void* context, int level, const Common::Error& error) {
  Logging_GetTracer()->WriteError(context, level, error);
}

}  // namespace Logging
