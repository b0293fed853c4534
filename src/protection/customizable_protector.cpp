#include "protection/customizable_protector.h"

#include <utility>

#include "protection/null_protection.h"

namespace Vorel::Qel {

CustomizableProtector::CustomizableProtector(const Common::Guid& id, std::shared_ptr<const Por::View::Unit> itemType,
                                             const SelectionFactory& selections)
    : id_(id), itemType_(std::move(itemType)), selections_(selections) {}

std::unique_ptr<Selection> CustomizableProtector::CreateSelection(Selection& inner) const {
  return selections_.CreateSelection(inner);
}

std::unique_ptr<Protection> CustomizableProtector::CreateProtection() const {
  return std::make_unique<NullProtection>();
}

CustomizableProtectorAggregator::CustomizableProtectorAggregator(const Common::Guid& id,
                                                                 std::shared_ptr<const Por::View::Unit> itemType,
                                                                 std::unique_ptr<SelectionFactory> selections)
    : protector_(id, std::move(itemType), *selections), selections_(std::move(selections)) {}

std::unique_ptr<Selection> CustomizableProtectorAggregator::CreateSelection(Selection& inner) const {
  return protector_.CreateSelection(inner);
}

}  // namespace Vorel::Qel
