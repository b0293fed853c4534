/*
 * Gives an absent data store service its own error code and one way to build the error, with the
 * service's name as an argument.
 */
#pragma once

#include "common/error/make_error.h"

namespace Dml {
namespace Errors {

inline constexpr Common::ErrorCode DataStoreServiceMissing = 0xFC0031;

}  // namespace Errors

inline Common::Error MakeServiceMissingError(const Common::ErrorLocation& location, const char* service) {
  return Common::MakeError(Errors::DataStoreServiceMissing, Common::MessageKey::DataStoreServiceMissing, location,
                           service);
}

}  // namespace Dml
