#include "tests/support/assertion_recorder.h"

#include <cstdint>
#include <mutex>
#include <string_view>

#include "common/diagnostics/safe_assert.h"

namespace Testing {
namespace {

// The trace callback has no context argument, so the recording is global.
std::mutex mutex;
std::vector<std::string> conditions;
Common::SafeAssertTraceCallback previousCallback = nullptr;

void Record(int /*level*/, std::uint16_t /*code1*/, std::uint16_t /*code2*/, const char* text) {
  constexpr std::string_view Prefix = "Assertion failed: ";
  std::string_view report = text;
  // The stack trace of a report arrives as a text of its own.
  if (report.starts_with(Prefix)) {
    report.remove_prefix(Prefix.size());
    const std::lock_guard lock(mutex);
    conditions.emplace_back(report.substr(0, report.rfind(", file ")));
  }
}

}  // namespace

AssertionRecorder::AssertionRecorder() {
  const std::lock_guard lock(mutex);
  conditions.clear();
  previousCallback = Common::SetSafeAssertTraceCallback(&Record);
}

AssertionRecorder::~AssertionRecorder() {
  Common::SetSafeAssertTraceCallback(previousCallback);
}

std::vector<std::string> AssertionRecorder::Conditions() const {
  const std::lock_guard lock(mutex);
  return conditions;
}

}  // namespace Testing
