#include "tests/support/assertion_recorder.h"

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string_view>

#include "common/diagnostics/safe_assert.h"
#include "tests/support/scoped_environment.h"

namespace Testing {
namespace {

// The trace callback has no context argument, so the recording is global.
std::mutex mutex;
std::optional<std::vector<std::string>> conditions;  // Guarded by mutex; present while a recorder lives.
Common::SafeAssertTraceCallback moduleCallback = nullptr;

// False when nobody is recording.
bool Record(std::string_view report) {
  constexpr std::string_view Prefix = "Assertion failed: ";
  const std::lock_guard lock(mutex);
  // The stack trace of a report arrives as a text of its own.
  if (conditions && report.starts_with(Prefix)) {
    report.remove_prefix(Prefix.size());
    conditions->emplace_back(report.substr(0, report.rfind(", file ")));
  }
  return conditions.has_value();
}

void RecordOrPrint(int level, std::uint16_t code1, std::uint16_t code2, const char* text) {
  if (!Record(text)) {
    std::fprintf(stderr, "%s\n", text);
    moduleCallback(level, code1, code2, text);
  }
}

// The reactions are read once per process, so printing cannot be switched off for a while. Instead it moves from the
// "log" reaction to the callback for good. Loaded libraries and child processes do not see the setting.
void TakeOverReports() {
  moduleCallback = Common::SetSafeAssertTraceCallback(nullptr);
  const ScopedEnvironment reactions("VENDREL_SAFE_ASSERT", "event stack");
  Common::SafeAssertReport(nullptr, __FILE__, __LINE__, nullptr);
  Common::SetSafeAssertTraceCallback(&RecordOrPrint);
}

}  // namespace

AssertionRecorder::AssertionRecorder() {
  static std::once_flag once;
  std::call_once(once, TakeOverReports);
  const std::lock_guard lock(mutex);
  conditions.emplace();
}

AssertionRecorder::~AssertionRecorder() {
  const std::lock_guard lock(mutex);
  conditions.reset();
}

std::vector<std::string> AssertionRecorder::Conditions() const {
  const std::lock_guard lock(mutex);
  return *conditions;
}

}  // namespace Testing
