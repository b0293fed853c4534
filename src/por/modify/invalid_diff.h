#pragma once

#include "common/error/make_error.h"
#include "por/model/errors.h"

namespace Por::Util::Detail {

// The error of every step of a merge that finds the diff malformed or unfit for its destination.
inline Common::Error MakeInvalidDiffError(const Common::ErrorLocation& location) {
  return Common::MakeErrorWithTraceLevel(Errors::MergeFailed, Common::MessageKey::InvalidDiff, location);
}

}  // namespace Por::Util::Detail
