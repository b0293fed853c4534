#include "file_provider/error_item.h"

#include <utility>

#include "common/text/localized_text.h"
#include "items/read_only_item.h"
#include "por/access/properties.h"
#include "por/model/unit.h"

namespace QelFileItemProvider {

std::unique_ptr<Vorel::Zat::Item> CreateErrorItem(const Common::Error& error, std::vector<Vorel::Zat::ItemKey> parents,
                                                  Por::Construction::UnitFactory& factory) {
  Por::UnitPtr attributes = factory.CreateComposite();
  Por::Util::AddProperty(*attributes, ErrorItemInfo, factory.CreateError(error), factory);
  return std::make_unique<Vorel::Zat::ReadOnlyItem>(
      Vorel::Zat::ItemKey{u"KPO_ERROR", std::string(ErrorItemType)}, u"Error", std::move(parents),
      Common::Format(Common::MessageKey::ErrorItemDisplayName), std::move(attributes));
}

}  // namespace QelFileItemProvider
