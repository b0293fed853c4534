#include "records/serialization/container.h"

#include "por/serialize/structure_scope.h"

namespace Serialization {

void SerializeVector(Serializer& serializer, const EntryInfo& info, ContainerIterator& elements) {
  if (auto* const containerAware = Common::CastTo<ContainerAwareSerializer>(serializer)) {
    containerAware->WriteContainer(info, elements);
    return;
  }
  const StructureWriteScope entry(serializer, info);
  const StructureWriteScope vector(serializer, Names::Vector);
  for (; elements.HasNext(); elements.Next()) {
    elements.WriteCurrent(serializer);
  }
}

}  // namespace Serialization
