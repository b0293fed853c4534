#include "protection/addon.h"

#include <utility>

#include "common/diagnostics/safe_assert.h"
#include "common/error/make_error.h"
#include "por/access/properties.h"
#include "por/model/basic_operations.h"
#include "por/model/unit.h"
#include "protection/errors.h"

namespace Vorel::Qel {

ComputerProtectionAddon::ComputerProtectionAddon(const Common::Guid& id, std::string_view itemType, std::string name,
                                                 std::unique_ptr<ProtectorFactory> factory)
    : AddOnImplBase(std::move(name)),
      id_(id),
      itemType_(MakeItemTypeReference(itemType)),
      factory_(std::move(factory)) {}

Common::Error ComputerProtectionAddon::GetProtector(Runtime::ComponentProvider& components, Protector*& protector) {
  const auto notCreated = [this, location = QUARRIN_HERE] {
    return Common::MakeError(Errors::ProtectorNotCreated, Common::MessageKey::ProtectorNotCreated, location, GetName());
  };
  if (factory_ == nullptr) {
    QUARRIN_ASSERT_FAILED("Factory.get()");
    return notCreated();
  }
  // Held while the protector is made: a second one, made beside it and then dropped, could already be in use.
  const std::lock_guard lock(mutex_);
  if (protector_ == nullptr) {
    try {
      protector_ = factory_->CreateProtector(components, id_, itemType_);
    } catch (const Common::Error& error) {
      return notCreated().WithCause(error);
    }
  }
  protector = protector_.get();
  return Common::Success;
}

void ComputerProtectionAddon::ReleaseProtector() {
  std::unique_ptr<Protector> released;
  {
    const std::lock_guard lock(mutex_);
    released = std::move(protector_);
  }
  // It goes only now, as its destruction may call out to the host.
}

std::shared_ptr<const Por::View::Unit> ComputerProtectionAddon::MakeItemTypeReference(std::string_view itemType) {
  Por::Construction::UnitFactory& factory = Por::RequireViewUnitFactory();
  Por::UnitPtr reference = factory.CreateComposite();
  Por::Util::AddProperty(*reference, "ItemType", factory.CreateString(Common::ConvertToUtf16(itemType)), factory);
  return reference;
}

std::unique_ptr<Core::Addon> MakeProtectionAddon(const Common::Guid& id, std::string_view itemType, std::string name,
                                                 std::unique_ptr<ProtectorFactory> factory) {
  return std::make_unique<ComputerProtectionAddon>(id, itemType, std::move(name), std::move(factory));
}

}  // namespace Vorel::Qel
