#pragma once

#include "clients/data_store/synchronous_data_store.h"
#include "common/text/string.h"
#include "por/model/fwd.h"

namespace QelFileItemProvider {

// Adds "InstanceID", "InstanceType" and "HostID" when the host's data store knows the share at `path` as an instance;
// of several, the last one reported wins. Blocks until the store has answered, and throws its error.
void AddShareInstanceAttributes(const Dml::SynchronousDataStore& store, const Common::String& path,
                                Por::Construction::Unit& attributes);

}  // namespace QelFileItemProvider
