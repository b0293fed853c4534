#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string_view>

#include "por/serialize/meta_info.h"

namespace Serialization {

// The traits of a class. The first is always "Is" with the type name.
using ClassMetaInfo = MetaInfo;

// The traits of the properties of one class, by static name. A property without traits has no entry.
using PropertyMetaInfo = std::map<std::string_view, MetaInfo, std::less<>>;

constexpr MetaInfoTrait FlagTrait(const char* name) {
  return {name, MetaInfoTrait::NilValue, ""};
}
constexpr MetaInfoTrait TextTrait(const char* name, const char* text) {
  return {name, MetaInfoTrait::StringValue, text};
}

// These copy no text: every one must be static.
MetaInfo MakeMetaInfo(std::span<const MetaInfoTrait> traits);
ClassMetaInfo MakeClassMetaInfo(const char* typeName, std::span<const MetaInfoTrait> furtherTraits = {});

// Null for a property without an entry.
MetaInfo FindPropertyTraits(const PropertyMetaInfo& properties, std::string_view name);

// Specialized for each plain structure that is written as a class, with a TypeName and a Version (0 for none).
template <typename Structure>
struct ClassDescription;

template <typename Structure>
concept DescribedClass = requires {
  ClassDescription<Structure>::TypeName;
};

template <DescribedClass Structure>
const ClassMetaInfo& GetClassMetaInfo() {
  static const ClassMetaInfo info = MakeClassMetaInfo(ClassDescription<Structure>::TypeName);
  return info;
}

}  // namespace Serialization
