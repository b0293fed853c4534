#pragma once

#include "por/model/fwd.h"

namespace Por {

// The host's default unit factory, borrowed; null when the host has none.
Construction::UnitFactory* GetViewUnitFactory();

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
