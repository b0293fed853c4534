#pragma once

#include <span>
#include <string_view>

#include "records/serialization/class_meta_info.h"

// The meta information of the host's record classes that have no code in the module, as constant data. It is read
// through catalogue.h. In each list of traits, those without a name are unused.
namespace Records::Meta {

using Serialization::FlagTrait;
using Serialization::TextTrait;

struct ClassRow {
  const char* typeName;
  Serialization::MetaInfoTrait furtherTraits[1] = {};
};

struct PropertyRow {
  const char* name;
  Serialization::MetaInfoTrait traits[3];
};

// The properties with traits of one class of the family.
struct PropertyTable {
  std::span<const PropertyRow> rows;
  std::string_view owner = {};  // The type name; empty where it is not known.
};

struct Family {
  std::string_view name;
  std::span<const ClassRow> classes;
  std::span<const PropertyTable> propertyTables = {};
};

extern const Family PlanFamily;
extern const Family SchemeFamily;
extern const Family SourceFamily;
extern const Family PolicyFamily;
extern const Family ScriptFamily;
extern const Family SecurityFamily;
extern const Family TimeFamily;
extern const Family ItemIdentityFamily;
extern const Family ConfigurationManagementFamily;
extern const Family ScheduleFamily;
extern const Family MigrationFamily;
extern const Family MigrationTargetFamily;
extern const Family DiskFamily;
extern const Family CryptoFamily;

inline constexpr const Family* AllFamilies[] = {
    &PlanFamily,
    &SchemeFamily,
    &SourceFamily,
    &PolicyFamily,
    &ScriptFamily,
    &SecurityFamily,
    &TimeFamily,
    &ItemIdentityFamily,
    &ConfigurationManagementFamily,
    &ScheduleFamily,
    &MigrationFamily,
    &MigrationTargetFamily,
    &DiskFamily,
    &CryptoFamily,
};

}  // namespace Records::Meta
