#pragma once

#include "por/serialize/entry_info.h"

namespace Serialization {

class Deserializer;
class Serializer;

// Keeps a structure open while it exists. A failure to end the structure is traced and goes no further, so a writer
// must check that its serializer delivered a result.
template <typename Archive>
class [[nodiscard]] StructureScope {
 public:
  StructureScope(Archive& archive, EntryInfo info);
  StructureScope(const StructureScope&) = delete;
  StructureScope& operator=(const StructureScope&) = delete;
  ~StructureScope();

 private:
  Archive& archive_;
  const EntryInfo info_;
};

extern template class StructureScope<Serializer>;
extern template class StructureScope<Deserializer>;

using StructureWriteScope = StructureScope<Serializer>;
using StructureReadScope = StructureScope<Deserializer>;

}  // namespace Serialization
