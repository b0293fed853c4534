#include "por/serialize/structure_names.h"

#include <utility>

namespace Serialization {

StructureKind GetStructureKind(std::string_view name) {
  using enum StructureKind;
  static constexpr std::pair<std::string_view, StructureKind> Kinds[] = {
      {Names::Vector, Container},        {Names::Map, Container},         {Names::Multimap, Container},
      {Names::Set, Container},           {Names::List, Container},        {Names::SharedPtr, SharedReference},
      {Names::AutoPtr, SharedReference}, {Names::RawPtr, PlainReference}, {Names::OptionalType, Optional},
      {Names::Optional, Optional},       {Names::CheckedType, Optional},
  };
  for (const auto& [kindName, kind] : Kinds) {
    if (name == kindName) {
      return kind;
    }
  }
  return Named;
}

}  // namespace Serialization
