#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "file_provider/file_item_types.h"

namespace QelFileItemProvider {

namespace SmbItemTypeNames {

inline constexpr std::string_view Network = GetNetworkItemTypeName();
inline constexpr std::string_view Workgroup = "ozm::smb::workgroup";
inline constexpr std::string_view Host = "ozm::smb::host";
inline constexpr std::string_view Share = "ozm::smb::share";
inline constexpr std::string_view Dir = "ozm::smb::dir";
inline constexpr std::string_view File = "ozm::smb::file";
inline constexpr std::string_view HumanPath = "ozm::smb::human_path";

}  // namespace SmbItemTypeNames

// The types above in their order, but for the network, which the virtual root add-on offers.
std::vector<std::shared_ptr<const Vorel::Zat::ItemType>> MakeSmbItemTypes(Por::Construction::UnitFactory& factory);

}  // namespace QelFileItemProvider
