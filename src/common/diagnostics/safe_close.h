#pragma once

#include <cstdio>

// Closing a descriptor twice may close a file that another thread has just opened. These wrappers make that mistake
// loud. VENDREL_SAFE_CLOSE, read at load, selects the reaction: a breakpoint trap if it contains "break", an abort if
// it contains "abort" or is not set, and otherwise none.
namespace Common {

// Returns what close() returns, and reacts if the descriptor was not open.
int SafeClose(int descriptor) noexcept;

// Reacts to any failure of fclose().
void SafeFclose(std::FILE* stream) noexcept;

}  // namespace Common
