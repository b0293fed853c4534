#pragma once

#include <memory>

#include "file_provider/resolve_strategy.h"

namespace QelFileItemProvider {

// Makes the strategy for the SMB network neighbourhood. Its Create throws when the host has no data store.
std::unique_ptr<ResolveStrategyFactory> MakeSmbResolveStrategyFactory();

}  // namespace QelFileItemProvider
