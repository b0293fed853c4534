#pragma once

#include <cstddef>

#include "common/text/string.h"

namespace Common {

// A location fit for a log or a message: every "user:password@" in it has become "user@", also in a URI that is nested
// in the query, however often that was escaped. All else stays as it was written.
//
// The text need not parse. Where it is unclear how far a password reaches, more is removed rather than less.
[[nodiscard]] String RemovePassword(StringView location);

// What RemovePassword() leaves of the `length` units at `offset` of the location. They are read as part of the whole:
// an escaped "@" in a host, say, ends a password only in the text around it.
[[nodiscard]] String RemovePasswordFromPart(StringView location, std::size_t offset, std::size_t length);

// Whether RemovePassword() removes the unit at `offset` of the location.
[[nodiscard]] bool IsPartOfPassword(StringView location, std::size_t offset);

}  // namespace Common
