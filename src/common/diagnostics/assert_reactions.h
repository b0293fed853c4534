#pragma once

#include <cstdint>

namespace Common {

// What a failed assertion does: a set of the bits in AssertReaction.
using AssertReactions = std::uint64_t;

namespace AssertReaction {

// Breaks into an attached debugger.
inline constexpr AssertReactions Break = 0x01;
// Has no output of its own, but counts as an output for Stack.
inline constexpr AssertReactions Debug = 0x02;
// Prints the report to standard error, or to what VENDREL_SAFE_ASSERT_LOGFILE names.
inline constexpr AssertReactions Log = 0x04;
// Passes the report to the trace callback.
inline constexpr AssertReactions Event = 0x08;
// Like Break, but only for a report with a condition.
inline constexpr AssertReactions MessageBox = 0x10;
inline constexpr AssertReactions Abort = 0x20;
// Adds a stack trace to the outputs.
inline constexpr AssertReactions Stack = 0x40;

inline constexpr AssertReactions Default = Debug | Log | Event | Stack;
// All bits together switch every reaction off.
inline constexpr AssertReactions Off = ~AssertReactions{0};

}  // namespace AssertReaction

// Reads a value of VENDREL_SAFE_ASSERT: a hexadecimal number other than 0, or the words "break", "debug", "log",
// "event", "msgbox", "abort" and "stack" between blanks. Any other word gives Off.
[[nodiscard]] AssertReactions ParseAssertReactions(const char* value) noexcept;

}  // namespace Common
