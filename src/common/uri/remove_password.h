#pragma once

#include <cstddef>

#include "common/text/string.h"

namespace Common {

// A location fit for a log or a message: every "user:password@" in it has become "user@", also in a URI that is nested
// in the query, however often that was escaped. All else stays as it was written.
//
// The text need not parse. Where it is unclear how far a password reaches, more is removed rather than less.
[[nodiscard]] String RemovePassword(StringView location);

// Whether RemovePassword() removes the unit at `offset` of the location.
[[nodiscard]] bool IsPartOfPassword(StringView location, std::size_t offset);

}  // namespace Common
