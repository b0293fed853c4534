#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/text/string.h"
#include "items/item_type.h"
#include "por/model/fwd.h"

// What the item types of all protocols are made from. `protocol` is the protocol's alternative name, such as "smb".
namespace QelFileItemProvider {

constexpr std::string_view GetNetworkItemTypeName() {
  return "ozm::network";
}

// Tells the host that an item's "NativePath" is the path to show to a person.
Por::UnitPtr MakeFileItemTypeSchema(const Common::String& protocol, Por::Construction::UnitFactory& factory);

// The type of keys that hold only a path, and resolve to the item that is there.
std::shared_ptr<const Vorel::Zat::ItemType> MakeHumanPathItemType(const Common::String& protocol, std::string typeName,
                                                                  Por::Construction::UnitFactory& factory);

}  // namespace QelFileItemProvider
