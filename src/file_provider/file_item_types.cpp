#include "file_provider/file_item_types.h"

#include <utility>

#include "items/item_properties.h"
#include "por/model/unit.h"

namespace QelFileItemProvider {

namespace Zat = Vorel::Zat;

Por::UnitPtr MakeFileItemTypeSchema(const Common::String& protocol, Por::Construction::UnitFactory& factory) {
  Por::UnitPtr schema = factory.CreateComposite();
  Zat::SetAlternativeNamesProperty(*schema, {&protocol, 1}, factory);
  Zat::SetHumanPathRefsProperty(*schema, {u"NativePath"}, factory);
  return schema;
}

std::shared_ptr<const Zat::ItemType> MakeHumanPathItemType(const Common::String& protocol, std::string typeName,
                                                           Por::Construction::UnitFactory& factory) {
  Por::UnitPtr schema = factory.CreateComposite();
  Zat::SetResolveExpertProperty(*schema, true, factory);
  Zat::SetAlternativeNamesProperty(*schema, {&protocol, 1}, factory);
  Zat::SetProxiableProperty(*schema, false, factory);
  return std::make_shared<Zat::ItemType>(std::move(typeName), Zat::Nestable::No, std::move(schema));
}

}  // namespace QelFileItemProvider
