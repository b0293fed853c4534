#include "file_provider/vfs_registry_helper.h"

#include <utility>

#include "common/error/make_error.h"
#include "common/uri/remove_password.h"
#include "file_provider/errors.h"
#include "records/credentials.h"

namespace FileManagement::Addon {
namespace {

class CredentialsProviderImpl final : public CredentialsProvider {
 public:
  explicit CredentialsProviderImpl(Common::Credentials credentials) : credentials_(std::move(credentials)) {}

  Common::Credentials GetCredentials() const override { return credentials_; }

 private:
  const Common::Credentials credentials_;
};

std::shared_ptr<Vfs> TryCreateVfs(VfsDriver& driver, const Common::Credentials& credentials) {
  std::shared_ptr<Vfs> vfs;
  return driver.CreateVfs(MakeCredentialsProvider(credentials), vfs).IsFailure() ? nullptr : vfs;
}

}  // namespace

std::shared_ptr<CredentialsProvider> MakeCredentialsProvider(const Common::Credentials& credentials) {
  return std::make_shared<CredentialsProviderImpl>(credentials);
}

void VfsRegistryHelper::RegisterVfs(std::shared_ptr<VfsDriver> driver) {
  const DriverKind kind = driver->GetKind();
  Drivers& drivers = kind == DriverKind::Fallback ? fallback_ : kind == DriverKind::Secondary ? secondary_ : primary_;
  drivers.push_back(std::move(driver));
}

std::shared_ptr<Vfs> VfsRegistryHelper::GetVfs(const Common::String& path,
                                               const Common::Credentials& credentials) const {
  for (const Drivers* const drivers : {&primary_, &secondary_, &fallback_}) {
    for (const auto& driver : *drivers) {
      if (auto vfs = TryCreateVfs(*driver, credentials); vfs != nullptr && vfs->Accepts(path)) {
        return vfs;
      }
    }
  }
  if (!fallback_.empty()) {
    if (auto vfs = TryCreateVfs(*fallback_.front(), credentials)) {
      return vfs;
    }
  }
  throw Common::MakeError(Errors::NoDriverForPath, Common::MessageKey::NoDriverForPath, QUARRIN_HERE,
                          Common::RemovePassword(path));
}

std::shared_ptr<VfsBrowser> VfsRegistryHelper::GetVfsBrowser(const Common::String& path,
                                                             const Common::Credentials& credentials) const {
  std::shared_ptr<VfsBrowser> browser;
  Common::ThrowIfFailed(GetVfs(path, credentials)->GetBrowser(browser));
  return browser;
}

}  // namespace FileManagement::Addon
