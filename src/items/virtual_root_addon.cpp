#include "items/virtual_root_addon.h"

#include <utility>

#include "common/runtime/service_holder.h"
#include "items/item_provider_addon.h"
#include "items/one_item_content_provider.h"
#include "items/one_item_strategy.h"
#include "items/read_only_item.h"
#include "items/root_key_provider.h"

namespace QelVirtualRootProvider {
namespace {

namespace Qel = Vorel::Qel;
namespace Zat = Vorel::Zat;

class DefaultCondition final : public Condition {
 public:
  bool IsMet() const override { return true; }
};

class DefaultConditionFactory final : public ConditionFactory {
 public:
  std::unique_ptr<Condition> CreateCondition(Runtime::ComponentProvider& /*components*/) const override {
    return std::make_unique<DefaultCondition>();
  }
};

// Only clones of it reach the host, so the name that the host sees and searches by is the local id.
class VirtualItem final : public Zat::ReadOnlyItem {
 public:
  using ReadOnlyItem::ReadOnlyItem;

  Common::String GetName() const override { return GetDisplayName(); }
};

class ConditionalProviderStrategy final : public Qel::OneItemProviderStrategy::Generic {
 public:
  explicit ConditionalProviderStrategy(std::unique_ptr<Condition> condition) : condition_(std::move(condition)) {}

  Common::Error Resolve(const Zat::Item& item, const Zat::ItemKey& key, Zat::ItemConsumer& consumer) const override {
    return condition_->IsMet() ? Generic::Resolve(item, key, consumer) : Common::Success;
  }

  Common::Error FindChild(const Zat::Item& item, const Zat::ItemKey& parent, const Zat::ItemName& name,
                          Zat::ItemConsumer& consumer) const override {
    return condition_->IsMet() ? Generic::FindChild(item, parent, name, consumer) : Common::Success;
  }

  Common::Error GetChildren(const Zat::Item& item, const Zat::ItemKey& parent,
                            Zat::ItemConsumer& consumer) const override {
    return condition_->IsMet() ? Generic::GetChildren(item, parent, consumer) : Common::Success;
  }

 private:
  const std::unique_ptr<Condition> condition_;
};

class VirtualRootProviderAddon final : public Zat::ItemProviderAddOnBase {
 public:
  VirtualRootProviderAddon(VirtualRootParameters parameters, std::shared_ptr<const ConditionFactory> conditions)
      : ItemProviderAddOnBase(parameters.name, parameters.value),
        parameters_(std::move(parameters)),
        conditions_(std::move(conditions)) {}

 private:
  std::unique_ptr<Zat::ItemProvider> CreateItemProvider(Runtime::ComponentProvider& components) override {
    std::vector<Zat::ItemKey> parents;
    std::vector<std::string> parentTypes;
    if (!parameters_.noParent) {
      parents.push_back(Qel::GetMachineRootKey(Runtime::ServiceHolder(components)));
      parentTypes.push_back(parents.front().itemType);
    }
    auto content = std::make_unique<Qel::OneItemContentProvider::Immediate>(
        std::make_unique<VirtualItem>(parameters_.key, std::move(parents), parameters_.displayName, nullptr),
        std::make_shared<Zat::ItemType>(parameters_.key.itemType, Zat::Nestable::No, std::move(parentTypes), nullptr));
    return std::make_unique<Qel::OneItemProvider>(
        std::move(content), std::make_unique<ConditionalProviderStrategy>(conditions_->CreateCondition(components)));
  }

  const VirtualRootParameters parameters_;
  const std::shared_ptr<const ConditionFactory> conditions_;
};

}  // namespace

std::shared_ptr<const ConditionFactory> MakeDefaultConditionFactory() {
  return std::make_shared<DefaultConditionFactory>();
}

std::unique_ptr<Core::Addon> CreateVirtualRootAddon(VirtualRootParameters parameters,
                                                    std::shared_ptr<const ConditionFactory> conditions) {
  return std::make_unique<VirtualRootProviderAddon>(std::move(parameters), std::move(conditions));
}

}  // namespace QelVirtualRootProvider
