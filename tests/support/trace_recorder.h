#pragma once

#include <mutex>
#include <vector>

#include "common/diagnostics/trace.h"

namespace Testing {

// Keeps what this program's copy of the framework traces, on any thread, while it exists.
class TraceRecorder final : public Common::TraceLogic {
 public:
  struct Record {
    int level = 0;
    Common::TraceCode code1 = 0;
    Common::TraceCode code2 = 0;
    Common::String text;  // Empty when an error was traced.
    Common::Error error;
  };

  explicit TraceRecorder(bool acceptsAllLevels = true);
  ~TraceRecorder() override;

  std::vector<Record> Records() const;

  void WriteText(const void* context, int level, Common::TraceCode code1, Common::TraceCode code2,
                 const char16_t* text) override;
  void WriteData(const void* context, int level, Common::TraceCode code1, Common::TraceCode code2, const char16_t* text,
                 const void* data, std::uint32_t size) override;
  void WriteError(const void* context, int level, const Common::Error& error) override;
  bool AcceptsAllLevels() const override { return acceptsAllLevels_; }

 private:
  const bool acceptsAllLevels_;
  mutable std::mutex mutex_;
  std::vector<Record> records_;  // Guarded by mutex_.
};

}  // namespace Testing
