#include "items/exception_to_error.h"

#include <new>

#include "common/error/errors.h"
#include "common/error/make_error.h"
#include "items/errors.h"

namespace Vorel::Zat {

Common::Error MakeExceptionError(const std::exception& exception, const Common::ErrorLocation& location) noexcept {
  Common::Error error(Errors::ProviderFailed, exception.what(), location);
  if (dynamic_cast<const std::bad_alloc*>(&exception) == nullptr) {
    return error;
  }
  return Common::MakeError(Common::Errors::OutOfMemory, Common::MessageKey::OutOfMemory, location)
      .WithCause(std::move(error));
}

}  // namespace Vorel::Zat
