/*
 * Asks the kernel, through the process status in /proc, whether a tracer is attached, and raises
 * the trap that a tracer can catch. A status that cannot be read counts as no debugger.
 */
#include "common/diagnostics/debugger.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "common/diagnostics/safe_close.h"

namespace Common {

bool IsDebuggerAttached() noexcept {
  constexpr std::size_t MaxStatusLength = 1024;
  constexpr std::string_view Label = "TracerPid:";

  const int descriptor = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    return false;
  }
  // Zeroed and one byte longer than the longest read, so that strstr() finds a terminator.
  std::array<char, MaxStatusLength + 1> status{};
  const ssize_t length = read(descriptor, status.data(), MaxStatusLength);
  SafeClose(descriptor);
  if (length <= 0) {
    return false;
  }
  const char* const tracer = std::strstr(status.data(), Label.data());
  return tracer != nullptr && std::strtol(tracer + Label.size(), nullptr, 10) != 0;
}

void BreakIntoDebugger() noexcept {
  std::raise(SIGTRAP);
}

}  // namespace Common
