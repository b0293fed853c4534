#pragma once

#include <filesystem>
#include <vector>

#include "common/system/guid.h"
#include "host/drivers/location.h"
#include "host/drivers/network_driver.h"

namespace Host {

// A share that the data store knows.
struct ShareInstance {
  Location location;
  Common::Guid id;
  Common::Guid hostId;
};

struct Network {
  std::vector<Workgroup> workgroups;
  std::vector<ShareInstance> instances;
};

// Asks no server. Throws UsageError, naming the file and the place in it.
Network ReadNetworkFile(const std::filesystem::path& file);

}  // namespace Host
