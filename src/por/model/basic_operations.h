#pragma once

#include "common/runtime/view_unit_factory.h"
#include "por/model/fwd.h"

namespace Por {

// Both throw the ModuleError Errors::Missing, "Unit factory is not defined", when there is no factory.
Construction::UnitFactory& RequireUnitFactory(Construction::UnitFactory* factory);
Construction::UnitFactory& RequireViewUnitFactory();

namespace Util {

// A base for classes that build units with a borrowed factory, and refuse to work without one.
class BasicOperations {
 public:
  explicit BasicOperations(Construction::UnitFactory* factory) noexcept : factory_(factory) {}

  // Throws as RequireUnitFactory does.
  Construction::UnitFactory& GetUnitFactory() const;

 private:
  Construction::UnitFactory* factory_;
};

}  // namespace Util
}  // namespace Por
