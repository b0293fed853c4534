#pragma once

#include "platform/api.h"

namespace Por::Construction {
class UnitFactory;
}  // namespace Por::Construction

// Stores the host's default unit factory in `*factory`, or leaves it alone when there is none. The factory is borrowed
// and serves any thread.
extern "C" QUARRIN_API bool GetPorViewUnitFactory(Por::Construction::UnitFactory** factory);
