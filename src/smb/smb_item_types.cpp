#include "smb/smb_item_types.h"

#include "por/model/unit.h"

namespace QelFileItemProvider {

std::vector<std::shared_ptr<const Vorel::Zat::ItemType>> MakeSmbItemTypes(Por::Construction::UnitFactory& factory) {
  using namespace SmbItemTypeNames;
  using Vorel::Zat::Nestable;

  const Common::String protocol = u"smb";
  const auto type = [](std::string_view name, std::string_view parent, Nestable nestable, Por::UnitPtr schema) {
    return std::make_shared<Vorel::Zat::ItemType>(std::string(name), nestable, std::vector{std::string(parent)},
                                                  std::move(schema));
  };
  return {
      type(Workgroup, Network, Nestable::No, nullptr),
      type(Host, Workgroup, Nestable::No, MakeFileItemTypeSchema(protocol, factory)),
      type(Share, Host, Nestable::No, MakeFileItemTypeSchema(protocol, factory)),
      type(Dir, Share, Nestable::Yes, MakeFileItemTypeSchema(protocol, factory)),
      type(File, Dir, Nestable::No, MakeFileItemTypeSchema(protocol, factory)),
      MakeHumanPathItemType(protocol, std::string(HumanPath), factory),
  };
}

}  // namespace QelFileItemProvider
