#pragma once

namespace Common {

// Returns whether another process is tracing this one.
[[nodiscard]] bool IsDebuggerAttached() noexcept;

// Raises a breakpoint trap, which ends the process unless a debugger or a handler takes it.
void BreakIntoDebugger() noexcept;

}  // namespace Common
