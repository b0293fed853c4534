#pragma once

#include "common/error/error.h"

namespace Common::Errors {

inline constexpr ErrorCode UriEmpty = 0x260001;

// The UTF-16 property "string" holds the byte at which the URI ended too early, or the complaint of the lexer; it is
// empty where that byte lies in a password.
inline constexpr ErrorCode UriSyntax = 0x260002;

// Decoded bytes are not UTF-8 or hold a NUL, or a text to be parsed holds a NUL. The 8-bit property "string" holds
// them, up to the NUL and without any password.
inline constexpr ErrorCode UriInvalidEncoding = 0x260003;

// The UTF-16 property "string" holds the path, whose two leading slashes would be read back as the start of a host.
inline constexpr ErrorCode UriPathNeedsHost = 0x260004;

// The UTF-16 property "symbol" holds the byte that is no hexadecimal digit.
inline constexpr ErrorCode UriInvalidEscape = 0x260005;

}  // namespace Common::Errors
