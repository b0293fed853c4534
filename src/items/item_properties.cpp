#include "items/item_properties.h"

#include "por/access/properties.h"
#include "por/model/unit.h"
#include "records/serialization/string_list.h"

namespace Vorel::Zat {

using Por::Construction::Unit;
using Por::Construction::UnitFactory;
using Por::Util::AddProperty;
using Serialization::MakeStringListUnit;

void SetProxiableProperty(Unit& target, bool value, UnitFactory& factory) {
  AddProperty(target, "Proxiable", factory.CreateBoolean(value), factory);
}

void SetResolveExpertProperty(Unit& target, bool value, UnitFactory& factory) {
  AddProperty(target, "ResolveExpert", factory.CreateBoolean(value), factory);
}

void SetAlternativeNamesProperty(Unit& target, std::span<const Common::String> names, UnitFactory& factory) {
  AddProperty(target, "AlternativeNames", MakeStringListUnit(names, factory), factory);
}

void SetHumanPathRefsProperty(Unit& target, const std::vector<Common::String>& attributeNames, UnitFactory& factory) {
  AddProperty(target, "HumanPathRefs", MakeStringListUnit(attributeNames, factory), factory);
}

}  // namespace Vorel::Zat
