#pragma once

#include "common/diagnostics/trace.h"

namespace Logging {

// While it exists, passes the module's whole trace to the host's tracer, which applies its own levels. Only the first
// binding that the module ever makes takes effect, so no record arrives twice.
class Bind final : public Common::TraceLogic {
 public:
  Bind();
  ~Bind() override;

  void WriteText(const void* context, int level, Common::TraceCode code1, Common::TraceCode code2,
                 const char16_t* text) override;
  void WriteData(const void* context, int level, Common::TraceCode code1, Common::TraceCode code2, const char16_t* text,
                 const void* data, std::uint32_t size) override;
  void WriteError(const void* context, int level, const Common::Error& error) override;
  bool AcceptsAllLevels() const override { return true; }
};

}  // namespace Logging
