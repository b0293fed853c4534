#pragma once

#include <string_view>
#include <vector>

#include "records/serialization/class_meta_info.h"

// Looks up the meta information of the host's record classes that have no code in the module. Each call makes its
// result anew from constant data, so any thread may call at any time. Names are compared exactly.
namespace Records::Meta {

// Null for a class that is not in the catalogue.
Serialization::ClassMetaInfo FindClassMetaInfo(std::string_view typeName);

// Empty for a class that is not known to own a property table.
Serialization::PropertyMetaInfo FindPropertyMetaInfo(std::string_view typeName);

// All property tables of one of the families of families.h, such as "Plan", whether or not their owner is known.
std::vector<Serialization::PropertyMetaInfo> FindPropertyTables(std::string_view familyName);

}  // namespace Records::Meta
