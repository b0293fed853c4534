/*
 * Wraps close() and fclose() so that a failed close can trap or abort, as the environment selects.
 */
#include "common/diagnostics/safe_close.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "common/diagnostics/debugger.h"

namespace Common {
namespace {

enum class Reaction { None, Abort, Break };

Reaction ReadReaction() noexcept {
  const char* const value = std::getenv("VENDREL_SAFE_CLOSE");
  if (value == nullptr) {
    return Reaction::Abort;
  }
  // Tested first, so a value that contains both words selects the trap.
  if (std::strstr(value, "break") != nullptr) {
    return Reaction::Break;
  }
  return std::strstr(value, "abort") != nullptr ? Reaction::Abort : Reaction::None;
}

// Reads as zero, which is None, until its initialiser has run, so closes in earlier initialisers
// cause no reaction.
const Reaction SelectedReaction = ReadReaction();

void React() noexcept {
  if (SelectedReaction == Reaction::Break) {
    BreakIntoDebugger();
  } else if (SelectedReaction == Reaction::Abort) {
    std::abort();
  }
}

}  // namespace

int SafeClose(int descriptor) noexcept {
  const int result = close(descriptor);
  // Other errors, such as EIO, are left to the caller, who sees them in the result.
  if (result != 0 && errno == EBADF) {
    React();
  }
  return result;
}

void SafeFclose(std::FILE* stream) noexcept {
  if (std::fclose(stream) != 0) {
    React();
  }
}

}  // namespace Common
