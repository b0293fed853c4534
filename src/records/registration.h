#pragma once

#include "common/text/string.h"
#include "por/model/fwd.h"

namespace Records {

// Enters the builder function of every record class under its type name (Por::RegisterDynamicConstructor). Any thread
// may call it, any number of times. A class can be used directly without it.
void RegisterAll();

// The unit of a fresh record of a registered class; null for any other name.
Por::UnitPtr BuildUnitByTypeName(Common::StringView typeName, Por::Construction::UnitFactory* factory);

}  // namespace Records
