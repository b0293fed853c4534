#pragma once

#include <memory>

#include "protection/delegating_selection.h"
#include "protection/protector.h"

namespace Vorel::Qel {

// A protector whose selections come from a borrowed factory and whose protection does nothing.
class CustomizableProtector final : public BaseProtector {
 public:
  CustomizableProtector(const Common::Guid& id, std::shared_ptr<const Por::View::Unit> itemType,
                        const SelectionFactory& selections);

  Common::Guid GetId() const override { return id_; }
  std::unique_ptr<Selection> CreateSelection(Selection& inner) const override;
  std::unique_ptr<Protection> CreateProtection() const override;
  std::shared_ptr<const Por::View::Unit> GetItemType() const override { return itemType_; }

 private:
  const Common::Guid id_;
  const std::shared_ptr<const Por::View::Unit> itemType_;
  const SelectionFactory& selections_;
};

// The same, owning its factory.
class CustomizableProtectorAggregator final : public BaseProtector {
 public:
  CustomizableProtectorAggregator(const Common::Guid& id, std::shared_ptr<const Por::View::Unit> itemType,
                                  std::unique_ptr<SelectionFactory> selections);

  Common::Guid GetId() const override { return protector_.GetId(); }
  std::unique_ptr<Selection> CreateSelection(Selection& inner) const override;
  std::unique_ptr<Protection> CreateProtection() const override { return protector_.CreateProtection(); }
  std::shared_ptr<const Por::View::Unit> GetItemType() const override { return protector_.GetItemType(); }

 private:
  CustomizableProtector protector_;
  const std::unique_ptr<SelectionFactory> selections_;
};

// Makes protectors whose selections come from a `Selections`.
template <typename Selections>
class CustomizableProtectorFactory final : public ProtectorFactory {
 public:
  std::unique_ptr<Protector> CreateProtector(Runtime::ComponentProvider& /*components*/, const Common::Guid& id,
                                             const std::shared_ptr<const Por::View::Unit>& itemType) const override {
    return std::make_unique<CustomizableProtectorAggregator>(id, itemType, std::make_unique<Selections>());
  }
};

// For items about which the host's own selection decides.
using DelegatingProtectorFactory = CustomizableProtectorFactory<DelegatingSelectionFactory>;

}  // namespace Vorel::Qel
