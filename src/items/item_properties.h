#pragma once

#include <span>
#include <vector>

#include "common/text/string.h"
#include "por/model/fwd.h"

// The well-known properties of an item type's schema and of an item's attributes. Each function replaces an earlier
// value, and throws when `target` is no composite.
namespace Vorel::Zat {

void SetProxiableProperty(Por::Construction::Unit& target, bool value, Por::Construction::UnitFactory& factory);
void SetResolveExpertProperty(Por::Construction::Unit& target, bool value, Por::Construction::UnitFactory& factory);
void SetAlternativeNamesProperty(Por::Construction::Unit& target, std::span<const Common::String> names,
                                 Por::Construction::UnitFactory& factory);
void SetHumanPathRefsProperty(Por::Construction::Unit& target, const std::vector<Common::String>& attributeNames,
                              Por::Construction::UnitFactory& factory);

}  // namespace Vorel::Zat
