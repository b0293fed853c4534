#include "records/serialization/class_meta_info.h"

#include <memory>
#include <vector>

#include "por/model/trait_names.h"

namespace Serialization {

MetaInfo MakeMetaInfo(std::span<const MetaInfoTrait> traits) {
  return std::make_shared<const std::vector<MetaInfoTrait>>(traits.begin(), traits.end());
}

ClassMetaInfo MakeClassMetaInfo(const char* typeName, std::span<const MetaInfoTrait> furtherTraits) {
  std::vector<MetaInfoTrait> traits{TextTrait(Por::TraitNames::Is, typeName)};
  traits.insert(traits.end(), furtherTraits.begin(), furtherTraits.end());
  return MakeMetaInfo(traits);
}

MetaInfo FindPropertyTraits(const PropertyMetaInfo& properties, std::string_view name) {
  const auto entry = properties.find(name);
  return entry != properties.end() ? entry->second : nullptr;
}

}  // namespace Serialization
