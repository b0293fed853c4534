#include "records/serialization/deserialize_unit.h"

#include <utility>

#include "por/build/blob_walking_route.h"
#include "por/handle/unit.h"
#include "por/memory/in_memory_unit_factory.h"
#include "por/serialize/por_aware_deserializer.h"
#include "por/serialize/structure_names.h"

namespace Serialization {

void Deserialize(Deserializer& deserializer, Por::UnitPtr& unit) {
  if (auto* const unitAware = Common::CastTo<Por::Serialization::PorAwareDeserializer>(deserializer)) {
    unitAware->ReadUnit({}, unit);
    return;
  }
  bool isEmpty = true;
  deserializer.ReadBool(IsEmptyElementName, isEmpty);
  if (isEmpty) {
    unit.reset();
    return;
  }
  Por::Blob route;
  deserializer.ReadBlob(ValueElementName, route);
  unit = Por::Util::UnitFromBlob(route, *Por::GetInMemoryUnitFactory());
}

void Deserialize(Deserializer& deserializer, Por::Unit& handle) {
  Por::UnitPtr unit;
  Deserialize(deserializer, unit);
  if (unit != nullptr) {
    handle.Set(std::move(unit));
  } else if (handle.GetPath().empty()) {
    handle.Reset();
  } else {
    handle.Remove();
  }
}

}  // namespace Serialization
