#include "records/meta/catalogue.h"

#include <algorithm>

#include "records/meta/families.h"

namespace Records::Meta {
namespace {

using Serialization::MetaInfoTrait;

std::span<const MetaInfoTrait> UsedTraits(std::span<const MetaInfoTrait> traits) {
  const auto isUnused = [](const MetaInfoTrait& trait) { return *trait.name == '\0'; };
  return {traits.begin(), std::find_if(traits.begin(), traits.end(), isUnused)};
}

Serialization::PropertyMetaInfo MakePropertyMetaInfo(const PropertyTable& table) {
  Serialization::PropertyMetaInfo properties;
  for (const PropertyRow& row : table.rows) {
    properties.emplace(row.name, Serialization::MakeMetaInfo(UsedTraits(row.traits)));
  }
  return properties;
}

}  // namespace

Serialization::ClassMetaInfo FindClassMetaInfo(std::string_view typeName) {
  for (const Family* const family : AllFamilies) {
    for (const ClassRow& row : family->classes) {
      if (row.typeName == typeName) {
        return Serialization::MakeClassMetaInfo(row.typeName, UsedTraits(row.furtherTraits));
      }
    }
  }
  return nullptr;
}

Serialization::PropertyMetaInfo FindPropertyMetaInfo(std::string_view typeName) {
  for (const Family* const family : AllFamilies) {
    for (const PropertyTable& table : family->propertyTables) {
      if (!table.owner.empty() && table.owner == typeName) {
        return MakePropertyMetaInfo(table);
      }
    }
  }
  return {};
}

std::vector<Serialization::PropertyMetaInfo> FindPropertyTables(std::string_view familyName) {
  std::vector<Serialization::PropertyMetaInfo> tables;
  for (const Family* const family : AllFamilies) {
    if (family->name == familyName) {
      for (const PropertyTable& table : family->propertyTables) {
        tables.push_back(MakePropertyMetaInfo(table));
      }
    }
  }
  return tables;
}

}  // namespace Records::Meta
