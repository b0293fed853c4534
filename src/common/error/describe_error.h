#pragma once

#include "common/error/error.h"

namespace Common {

// The whole chain for a log, one item a line, with labels in the user's language. Every line but the first begins with
// a bar, so that the text stays readable inside one log record.
String DescribeError(const Error& error);

}  // namespace Common
