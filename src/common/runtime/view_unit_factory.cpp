#include "common/runtime/view_unit_factory.h"

#include "platform/unit_factory.h"

namespace Por {

Construction::UnitFactory* GetViewUnitFactory() {
  Construction::UnitFactory* factory = nullptr;
  GetPorViewUnitFactory(&factory);
  return factory;
}

}  // namespace Por
