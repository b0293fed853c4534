#pragma once

#include "common/error/error.h"

namespace Por::Util {

// Orders two errors, -1, 0 or 1: by the codes of their chains, head first, and then by the properties of their records,
// deepest cause first. Messages and locations take no part, nor does the last property of a record, which names the
// module that made it.
int CompareErrors(const Common::Error& left, const Common::Error& right);

}  // namespace Por::Util
