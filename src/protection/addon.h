#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "addon/addon_impl.h"
#include "common/error/error.h"
#include "protection/protector.h"

namespace Vorel::Qel {

// The service of an add-on that answers for the protection of one item type. GetProtector may be called from any
// threads at once; ReleaseProtector must not run at the same time as it.
class ProtectionAddon : public Common::NonCopyable {
 public:
  // The add-on owns the protector, which is valid until it is released or the add-on is destroyed. On failure
  // `protector` is left alone and the host may ask again.
  virtual Common::Error GetProtector(Runtime::ComponentProvider& components, Protector*& protector) = 0;
  virtual void ReleaseProtector() = 0;
};

// Makes the protector on first request and keeps it. However many threads ask first, it is made once.
class ComputerProtectionAddon final : public Core::AddOnImplBase<ProtectionAddon> {
 public:
  // Throws when the host has no unit factory.
  ComputerProtectionAddon(const Common::Guid& id, std::string_view itemType, std::string name,
                          std::unique_ptr<ProtectorFactory> factory);

  // A Common::Error from the factory becomes the cause of Errors::ProtectorNotCreated; other exceptions pass through.
  Common::Error GetProtector(Runtime::ComponentProvider& components, Protector*& protector) override;
  void ReleaseProtector() override;

 private:
  static std::shared_ptr<const Por::View::Unit> MakeItemTypeReference(std::string_view itemType);

  std::unique_ptr<Protector> protector_;  // Guarded by mutex_.
  const Common::Guid id_;
  const std::shared_ptr<const Por::View::Unit> itemType_;
  const std::unique_ptr<ProtectorFactory> factory_;
  std::mutex mutex_;
};

std::unique_ptr<Core::Addon> MakeProtectionAddon(const Common::Guid& id, std::string_view itemType, std::string name,
                                                 std::unique_ptr<ProtectorFactory> factory);

}  // namespace Vorel::Qel
