#include "host/drivers/network_driver.h"

#include <utility>

#include "common/text/format.h"
#include "host/drivers/errors.h"
#include "host/drivers/network_entry.h"

namespace Host {
namespace {

using namespace FileManagement::Addon;

class NetworkBrowser final : public VfsBrowser {
 public:
  explicit NetworkBrowser(std::shared_ptr<NetworkView> view) : view_(std::move(view)) {}

  Common::Error GetItem(const Common::String& path, std::shared_ptr<BrowsableItem>& item) override {
    const std::optional<Location> location = ParseEntryName(path);
    if (!location) {
      return {Errors::NotFound, u"The path names no place in the network.", QUARRIN_HERE};
    }
    try {
      item = view_->Open(*location);
      return Common::Success;
    } catch (const Common::Error& error) {
      return error;
    }
  }

  Common::Error DecorateError(const Common::ErrorLocation& location, const Common::Error& error,
                              const Common::String& place) override {
    return Common::Error(Errors::CannotRead, Common::Format(u"Cannot read '{0}'.", place), location).WithCause(error);
  }

 private:
  const std::shared_ptr<NetworkView> view_;
};

class NetworkVfs final : public Vfs {
 public:
  explicit NetworkVfs(std::shared_ptr<NetworkView> view) : view_(std::move(view)) {}

  bool Accepts(const Common::String& path) override { return ParseEntryName(path).has_value(); }

  Common::Error GetBrowser(std::shared_ptr<VfsBrowser>& browser) override {
    browser = std::make_shared<NetworkBrowser>(view_);
    return Common::Success;
  }

 private:
  const std::shared_ptr<NetworkView> view_;
};

class NetworkDriver final : public VfsDriver {
 public:
  explicit NetworkDriver(std::vector<Workgroup> workgroups)
      : workgroups_(std::make_shared<std::vector<Workgroup>>(std::move(workgroups))) {}

  Common::Error CreateVfs(const std::shared_ptr<CredentialsProvider>& credentials, std::shared_ptr<Vfs>& vfs) override {
    vfs = std::make_shared<NetworkVfs>(std::make_shared<NetworkView>(workgroups_, credentials->GetCredentials()));
    return Common::Success;
  }

  DriverKind GetKind() const override { return DriverKind::Secondary; }

 private:
  const std::shared_ptr<const std::vector<Workgroup>> workgroups_;
};

}  // namespace

std::shared_ptr<VfsDriver> MakeNetworkDriver(std::vector<Workgroup> workgroups) {
  return std::make_shared<NetworkDriver>(std::move(workgroups));
}

}  // namespace Host
