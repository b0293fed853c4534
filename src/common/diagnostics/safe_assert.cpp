/*
 * Reports failed checks and carries out the configured reactions. SafeAssertFailed() formats the
 * text and passes it to SafeAssertReport(), which writes it to the log and the trace callback,
 * adds the stack, and only then breaks or aborts, so that the output is out before the process may
 * end. The configuration is read once, at the first report, and also picks the log output. That
 * output and the callback are atomic because threads may report, or replace the callback, at the
 * same time.
 */
#include "common/diagnostics/safe_assert.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/diagnostics/assert_reactions.h"
#include "common/diagnostics/debugger.h"
#include "common/diagnostics/safe_close.h"
#include "common/diagnostics/stack_trace.h"
#include "common/diagnostics/trace.h"

namespace Common {
namespace {

constexpr std::size_t ReportBufferSize = 540;
constexpr int MaxStackFrames = 32;
// PrintStackTrace() and SafeAssertReport() are of no interest to the reader of a report.
constexpr int SkippedStackFrames = 2;

constexpr TraceCode AssertionTraceCode1 = 0;
constexpr TraceCode AssertionTraceCode2 = 27;

constinit std::atomic<SafeAssertTraceCallback> traceCallback = &TraceNarrowText;

// Null once a log file has been closed: checks may still fail in the destructors that run after that.
constinit std::atomic<std::FILE*> logOutput = nullptr;

void CloseLogFile() noexcept {
  SafeFclose(logOutput.exchange(nullptr));
}

void SelectLogOutput(const char* name) noexcept {
  if (name == nullptr || name == std::string_view("stderr")) {
    return;
  }
  // Only a file opened here is registered for closing, not stdout. If it cannot be opened, the
  // output stays standard error.
  if (name == std::string_view("stdout")) {
    logOutput = stdout;
  } else if (std::FILE* const file = std::fopen(name, "ae")) {
    logOutput = file;
    // In a shared library this runs at unload.
    std::atexit(CloseLogFile);
  }
}

AssertReactions ReadConfiguration() noexcept {
  logOutput = stderr;
  const char* const value = std::getenv("VENDREL_SAFE_ASSERT");
  if (value == nullptr || *value == '\0') {
    return AssertReaction::Default;
  }
  const AssertReactions reactions = ParseAssertReactions(value);
  // Off contains the Log bit too, so it has to be ruled out, or a log file would be opened that no
  // report is written to.
  if (reactions != AssertReaction::Off && (reactions & AssertReaction::Log) != 0) {
    SelectLogOutput(std::getenv("VENDREL_SAFE_ASSERT_LOGFILE"));
  }
  return reactions;
}

AssertReactions GetReactions() noexcept {
  // Initialised once even if several threads fail their first check together; the others wait for
  // the result.
  static const AssertReactions reactions = ReadConfiguration();
  return reactions;
}

// Off would make this true for every reaction, so SafeAssertReport() has to return before it asks.
bool IsAnySelected(AssertReactions reactions) noexcept {
  return (GetReactions() & reactions) != 0;
}

void WriteToLog(const char* line) noexcept {
  std::FILE* const output = logOutput;
  if (IsAnySelected(AssertReaction::Log) && output != nullptr) {
    std::fprintf(output, "%s\n", line);
    // The process may be about to abort.
    std::fflush(output);
  }
}

void WriteToTrace(const char* text) noexcept {
  // Loaded once, so that the callback tested is also the one called, even if another thread
  // replaces it in between.
  const SafeAssertTraceCallback callback = traceCallback;
  if (IsAnySelected(AssertReaction::Event) && callback != nullptr) {
    try {
      callback(TraceLevels::Assertion, AssertionTraceCode1, AssertionTraceCode2, text);
    } catch (...) {
      // A report must not change the course of the code that it is about.
    }
  }
}

// Logs each frame at once, but collects the frames for the trace, which gets them as one text.
// Returning false when memory runs out ends the walk; the frames collected until then are still
// traced. Of at most 32 frames, 0 and 1 are skipped, which leaves up to 30.
bool WriteStackFrame(int index, const char* line, std::string& collected) noexcept {
  if (index < SkippedStackFrames) {
    return true;
  }
  WriteToLog(line);
  if (IsAnySelected(AssertReaction::Event)) {
    try {
      collected.append(collected.empty() ? "" : "\n").append(line);
    } catch (const std::bad_alloc&) {
      return false;
    }
  }
  return true;
}

}  // namespace

int SafeAssertFailed(const char* condition, const char* file, unsigned line) noexcept {
  std::array<char, ReportBufferSize> text{};
  // A text too long for the 540 bytes is cut to 539 characters and still reported. Only a negative
  // length, a formatting error, drops the text, and the other reactions run all the same.
  const int length = std::snprintf(text.data(), text.size(), "Assertion failed: %s, file %s, line %d", condition, file,
                                   static_cast<int>(line));
  return SafeAssertReport(condition, file, line, length >= 0 ? text.data() : nullptr);
}

// Not inlined, because it is one of the skipped stack frames.
[[gnu::noinline]] int SafeAssertReport(const char* condition, const char* /*file*/, unsigned /*line*/,
                                       const char* text) noexcept {
  using namespace AssertReaction;
  if (GetReactions() == Off) {
    return 0;
  }
  if (text != nullptr) {
    WriteToLog(text);
    WriteToTrace(text);
  }
  if (IsAnySelected(Stack) && IsAnySelected(Debug | Log | AssertReaction::Event)) {
    std::string stack;
    PrintStackTrace(MaxStackFrames,
                    [&stack](int index, const char* line) { return WriteStackFrame(index, line, stack); });
    WriteToTrace(stack.c_str());
  }
  const bool breakWanted = IsAnySelected(condition != nullptr ? Break | MessageBox : Break);
  // Without a debugger the trap could end the process, so the wish to break is then passed over
  // and Abort still applies. After a break Abort is skipped, so that the program can be continued
  // from the debugger.
  if (breakWanted && IsDebuggerAttached()) {
    BreakIntoDebugger();
    return 0;
  }
  if (IsAnySelected(Abort)) {
    std::abort();
  }
  return 1;
}

SafeAssertTraceCallback SetSafeAssertTraceCallback(SafeAssertTraceCallback callback) noexcept {
  return traceCallback.exchange(callback);
}

}  // namespace Common
