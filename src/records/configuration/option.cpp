#include "records/configuration/option.h"

#include "por/serialize/serialize_unit.h"
#include "records/serialization/container.h"

namespace Configuration {

void SerializeOption(Serialization::Serializer& serializer, const Serialization::EntryInfo& info,
                     const Option& option) {
  const Serialization::StructureWriteScope scope(serializer, info);
  Serialization::Serialize(serializer, option.HasBranch() ? &option.Branch() : nullptr);
}

}  // namespace Configuration

namespace Serialization {

void Serialize(Serializer& serializer, const char* name, const std::vector<Configuration::Option>& options) {
  ValueIterator elements(options.begin(), options.end(), &Configuration::SerializeOption);
  SerializeVector(serializer, name, elements);
}

}  // namespace Serialization
