#include "por/model/null_unit.h"

#include "common/error/make_error.h"
#include "por/model/errors.h"

namespace Por {

void ThrowNullUnit(const Common::ErrorLocation& location) {
  throw ModuleError(Common::MakeErrorWithTraceLevel(Errors::NullUnit, Common::MessageKey::NullUnit, location));
}

}  // namespace Por
