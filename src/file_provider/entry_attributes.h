#pragma once

#include "file_provider/entry_queries.h"
#include "por/model/fwd.h"

namespace QelFileItemProvider {

// The attributes that an item takes from its entry, as a composite. What the driver cannot tell is left out, or 0 for
// the time and the size. Throws only when the probe of a removable medium fails for another reason than its absence.
Por::UnitPtr ConvertEntryAttributes(const Entry& entry, const Common::String& displayName,
                                    Por::Construction::UnitFactory& factory);

}  // namespace QelFileItemProvider
