/*
 * Supplies the in-memory factory and swaps the host's factory for a scope. Each scope restores the
 * one it displaced, so nested scopes must end in reverse order.
 */
#include "tests/support/units.h"

#include "host/platform/unit_factory.h"
#include "por/memory/in_memory_unit_factory.h"

namespace Testing {

Por::Construction::UnitFactory& Factory() {
  return *Por::GetInMemoryUnitFactory();
}

ScopedHostUnitFactory::ScopedHostUnitFactory(Por::Construction::UnitFactory* factory)
    : previous_(Host::ReplaceUnitFactory(factory)) {}

ScopedHostUnitFactory::~ScopedHostUnitFactory() {
  Host::ReplaceUnitFactory(previous_);
}

}  // namespace Testing
