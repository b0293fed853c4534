#pragma once

#include <memory>
#include <vector>

#include "file_provider/vfs.h"

namespace FileManagement::Addon {

std::shared_ptr<CredentialsProvider> MakeCredentialsProvider(const Common::Credentials& credentials);

// The drivers of one provider. Once all are registered, any threads may search at once.
class VfsRegistryHelper final : public VfsRegistry {
 public:
  void RegisterVfs(std::shared_ptr<VfsDriver> driver) override;

  // The first file system that accepts `path`, in the order of DriverKind and then of registration; failing that, the
  // one of the first fallback driver. A driver that cannot make one is passed over. Throws Errors::NoDriverForPath.
  std::shared_ptr<Vfs> GetVfs(const Common::String& path, const Common::Credentials& credentials) const;

  // Also throws the error of Vfs::GetBrowser.
  std::shared_ptr<VfsBrowser> GetVfsBrowser(const Common::String& path, const Common::Credentials& credentials) const;

 private:
  using Drivers = std::vector<std::shared_ptr<VfsDriver>>;

  Drivers primary_;
  Drivers secondary_;
  Drivers fallback_;
};

}  // namespace FileManagement::Addon
