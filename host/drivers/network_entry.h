#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "file_provider/browsable_item.h"
#include "host/drivers/location.h"
#include "host/drivers/network_driver.h"

namespace Host {

// The network as one request sees it. It is used by one thread at a time, and its entries keep it alive.
class NetworkView : public std::enable_shared_from_this<NetworkView> {
 public:
  NetworkView(std::shared_ptr<const std::vector<Workgroup>> workgroups, Common::Credentials credentials);

  // Throws Errors::NotFound, or what the host's source throws.
  std::shared_ptr<FileManagement::Addon::BrowsableItem> Open(const Location& location);

  const std::vector<Workgroup>& GetWorkgroups() const { return *workgroups_; }

  // These throw Errors::NotFound. The first call for a host connects to it.
  const Workgroup& GetWorkgroup(const Common::String& name) const;
  FileSession& GetSession(const Common::String& host);

 private:
  std::pair<const Workgroup&, const NetworkHost&> FindHost(const Common::String& name) const;

  const std::shared_ptr<const std::vector<Workgroup>> workgroups_;
  const Common::Credentials credentials_;
  std::map<Common::String, std::unique_ptr<FileSession>> sessions_;
};

}  // namespace Host
