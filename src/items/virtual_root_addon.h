#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "addon/addon.h"
#include "common/runtime/component_provider.h"
#include "items/item_key.h"

namespace QelVirtualRootProvider {

// Says whether the virtual root is to be shown. It is asked for every request, from any thread.
class Condition : public Common::NonCopyable {
 public:
  virtual bool IsMet() const = 0;
};

class ConditionFactory : public Common::NonCopyable {
 public:
  virtual std::unique_ptr<Condition> CreateCondition(Runtime::ComponentProvider& components) const = 0;
};

// Its conditions are always met.
std::shared_ptr<const ConditionFactory> MakeDefaultConditionFactory();

struct VirtualRootParameters {
  std::string name;  // Of the add-on.
  Vorel::Zat::ItemKey key;
  Common::String displayName;
  std::int32_t value = 1;
  bool noParent = false;  // Otherwise the item is a child of the machine's root.
};

// An item-provider add-on that offers one item, the top of a tree whose other items come from another provider.
std::unique_ptr<Core::Addon> CreateVirtualRootAddon(
    VirtualRootParameters parameters,
    std::shared_ptr<const ConditionFactory> conditions = MakeDefaultConditionFactory());

}  // namespace QelVirtualRootProvider
