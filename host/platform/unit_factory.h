#pragma once

#include "platform/unit_factory.h"

namespace Host {

// Makes the host hand out `factory`, which it borrows, or none when that is null. Returns the previous one; the first
// is the host's own in-memory factory.
QUARRIN_API Por::Construction::UnitFactory* ReplaceUnitFactory(Por::Construction::UnitFactory* factory);

}  // namespace Host
