#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Common {

// Receives the line of one frame and returns whether to go on.
using StackFrameCallback = std::function<bool(int index, const char* line)>;

// Hands the calling thread's stack to the callback, innermost frame first; frame 0 is this function. Returns false if
// the callback has stopped it, or if the stack could not be captured or described, as when memory has run out. Throws
// only what the callback throws.
bool PrintStackTrace(int maxFrames, const StackFrameCallback& callback);

// Lays out a text of backtrace_symbols(), "module(function+offset) [address]", in columns and demangles the function. A
// text of another shape is only padded.
[[nodiscard]] std::string FormatStackFrame(std::string_view symbol);

}  // namespace Common
