#pragma once

#include <cstdint>

// Checks a condition in every build. A failure is reported in the ways that the environment variable
// VENDREL_SAFE_ASSERT selects, and by default the program then goes on: the code after a check must cope with its
// failure.
#define QUARRIN_ASSERT(...) QUARRIN_ASSERT_AS((__VA_ARGS__), #__VA_ARGS__)

// The same, reported as `text`: for checks whose wording in the logs must not follow the names in the code.
#define QUARRIN_ASSERT_AS(condition, text) ((condition) ? static_cast<void>(0) : QUARRIN_ASSERT_FAILED(text))

// Reports a check that is known to have failed; `text` stands in the place of the condition.
#define QUARRIN_ASSERT_FAILED(text) static_cast<void>(::Common::SafeAssertFailed(text, __FILE__, __LINE__))

namespace Common {

// Reports "Assertion failed: <condition>, file <file>, line <line>" through SafeAssertReport().
[[gnu::cold]] int SafeAssertFailed(const char* condition, const char* file, unsigned line) noexcept;

// Runs the selected reactions; the environment is read at the first call. `condition` and `text` may be null. Returns 0
// if the reactions are off or a debugger has taken over, and otherwise 1.
int SafeAssertReport(const char* condition, const char* file, unsigned line, const char* text) noexcept;

using SafeAssertTraceCallback = void (*)(int level, std::uint16_t code1, std::uint16_t code2, const char* text);

// Redirects the "event" reaction, which goes to the module trace to begin with; null silences it. Returns the previous
// callback.
SafeAssertTraceCallback SetSafeAssertTraceCallback(SafeAssertTraceCallback callback) noexcept;

}  // namespace Common
