#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/error/error.h"
#include "items/item.h"
#include "por/model/fwd.h"

namespace QelFileItemProvider {

inline constexpr std::string_view ErrorItemType = "kpo::error";

// The attribute of an error item that holds the error.
inline constexpr char ErrorItemInfo[] = "ErrorItemInfo";

// The item that stands for a failure among the items of a request that otherwise succeeds.
std::unique_ptr<Vorel::Zat::Item> CreateErrorItem(const Common::Error& error, std::vector<Vorel::Zat::ItemKey> parents,
                                                  Por::Construction::UnitFactory& factory);

}  // namespace QelFileItemProvider
