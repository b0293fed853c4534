#include "por/model/basic_operations.h"

#include "common/error/make_error.h"
#include "por/model/errors.h"

namespace Por {

Construction::UnitFactory& RequireUnitFactory(Construction::UnitFactory* factory) {
  return Util::BasicOperations(factory).GetUnitFactory();
}

Construction::UnitFactory& RequireViewUnitFactory() {
  return RequireUnitFactory(GetViewUnitFactory());
}

Construction::UnitFactory& Util::BasicOperations::GetUnitFactory() const {
  if (factory_ == nullptr) {
    throw ModuleError(Common::MakeErrorWithTraceLevel(Errors::Missing, u"Unit factory is not defined", QUARRIN_HERE));
  }
  return *factory_;
}

}  // namespace Por
