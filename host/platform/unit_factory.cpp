#include "host/platform/unit_factory.h"

#include <atomic>

#include "por/memory/in_memory_unit_factory.h"

namespace {

std::atomic<Por::Construction::UnitFactory*>& CurrentFactory() {
  static std::atomic current{Por::GetInMemoryUnitFactory()};
  return current;
}

}  // namespace

bool GetPorViewUnitFactory(Por::Construction::UnitFactory** factory) {
  Por::Construction::UnitFactory* const current = CurrentFactory();
  if (current != nullptr) {
    *factory = current;
  }
  return current != nullptr;
}

Por::Construction::UnitFactory* Host::ReplaceUnitFactory(Por::Construction::UnitFactory* factory) {
  return CurrentFactory().exchange(factory);
}
