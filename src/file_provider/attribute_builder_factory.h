#pragma once

#include <memory>

#include "common/runtime/service_holder.h"
#include "items/item_attribute_builder.h"
#include "items/item_key.h"

namespace QelFileItemProvider {

class ItemAttributeBuilderFactory : public Common::NonCopyable {
 public:
  virtual std::shared_ptr<const Vorel::Qel::ItemAttributeBuilder> Create(const Runtime::ServiceHolder& services,
                                                                         const Vorel::Zat::ItemKey& machine) const = 0;
};

// Its builders give every item the attribute "MachineID": the machine's root key as a unit.
class CommonItemAttributeBuilderFactory final : public ItemAttributeBuilderFactory {
 public:
  std::shared_ptr<const Vorel::Qel::ItemAttributeBuilder> Create(const Runtime::ServiceHolder& services,
                                                                 const Vorel::Zat::ItemKey& machine) const override;
};

}  // namespace QelFileItemProvider
