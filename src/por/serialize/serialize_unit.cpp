#include "por/serialize/serialize_unit.h"

#include "por/build/blob_walking_route.h"
#include "por/serialize/por_aware_serializer.h"
#include "por/serialize/structure_names.h"

namespace Serialization {

Serializer& Serialize(Serializer& serializer, const Por::View::Unit* unit) {
  if (auto* const unitAware = Common::CastTo<Por::Serialization::PorAwareSerializer>(serializer)) {
    return unitAware->WriteUnit({}, unit);
  }
  serializer.WriteBool(IsEmptyElementName, unit == nullptr);
  if (unit != nullptr) {
    Por::Blob route;
    Por::Util::UnitToBlob(*unit, route);
    serializer.WriteBlob(ValueElementName, route);
  }
  return serializer;
}

Serializer& Serialize(Serializer& serializer, const std::shared_ptr<const Por::View::Unit>& unit) {
  return Serialize(serializer, unit.get());
}

}  // namespace Serialization
