/*
 * Captures the calling thread's stack and turns it into readable lines. PrintStackTrace() formats
 * all frames before it calls the callback for the first, so a lack of memory there yields no
 * partial trace, and what the callback throws passes through. A symbol text of the usual shape is
 * split at its last parentheses, its function demangled and the parts padded into columns.
 */
#include "common/diagnostics/stack_trace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace Common {
namespace {

constexpr std::size_t MaxLineLength = 4095;
constexpr std::size_t ModuleWidth = 30;
constexpr std::size_t FunctionWidth = 40;
constexpr std::size_t OffsetWidth = 6;

// For memory that backtrace_symbols() and __cxa_demangle() take from malloc(), which must not go
// to delete.
struct FreeDeleter {
  void operator()(void* memory) const noexcept { std::free(memory); }
};

// Never shortens: a text wider than its column pushes the rest of the line to the right.
std::string Pad(std::string_view text, std::size_t width) {
  std::string padded(text);
  padded.resize(std::max(width, text.size()), ' ');
  return padded;
}

std::string Demangle(std::string_view mangled) {
  const std::string name(mangled);
  const std::unique_ptr<char, FreeDeleter> demangled(abi::__cxa_demangle(name.c_str(), nullptr, nullptr, nullptr));
  // Names that are not mangled, such as those of C functions, fail to demangle and are shown as
  // they are.
  return demangled ? demangled.get() : name;
}

std::string LayOutFrame(std::string_view symbol) {
  const std::size_t open = symbol.rfind('(');
  const std::size_t close = symbol.rfind(')');
  // A missing '(' makes `open` npos, the largest value, so the second test covers that case too.
  if (close == std::string_view::npos || open > close) {
    return Pad(symbol, FunctionWidth);
  }
  // From "libx.so(_Z3foov+0x1a) [0x7f00]" this takes "_Z3foov+0x1a", which becomes the columns
  // "foo()" and "0x1a".
  const std::string_view location = symbol.substr(open + 1, close - open - 1);
  const std::size_t plus = location.rfind('+');
  const bool hasOffset = plus != std::string_view::npos;

  std::string line = Pad(symbol.substr(0, open), ModuleWidth);
  line += " ( ";
  line += Pad(Demangle(location.substr(0, plus)), FunctionWidth);
  line += hasOffset ? "  + " : "    ";
  line += Pad(hasOffset ? location.substr(plus + 1) : "", OffsetWidth);
  line += ") ";
  line += symbol.substr(close + 1);
  return line;
}

std::vector<std::string> DescribeFrames(void* const* addresses, int count) {
  std::vector<std::string> lines;
  // One block holds the pointers and their texts, so a single free() releases them all. If it is
  // null, the list stays empty and PrintStackTrace() returns false.
  const std::unique_ptr<char*[], FreeDeleter> symbols(backtrace_symbols(addresses, count));
  for (int i = 0; symbols && i < count; ++i) {
    lines.push_back(FormatStackFrame(symbols[static_cast<std::size_t>(i)]));
  }
  return lines;
}

}  // namespace

// Not inlined, because callers count on it being frame 0.
[[gnu::noinline]] bool PrintStackTrace(int maxFrames, const StackFrameCallback& callback) {
  if (maxFrames <= 0) {
    return false;
  }
  std::vector<std::string> lines;
  try {
    std::vector<void*> addresses(static_cast<std::size_t>(maxFrames));
    lines = DescribeFrames(addresses.data(), backtrace(addresses.data(), maxFrames));
  } catch (const std::bad_alloc&) {
    return false;
  }
  int index = 0;
  for (const std::string& line : lines) {
    if (!callback(index++, line.c_str())) {
      return false;
    }
  }
  return !lines.empty();
}

std::string FormatStackFrame(std::string_view symbol) {
  return LayOutFrame(symbol).substr(0, MaxLineLength);
}

}  // namespace Common
