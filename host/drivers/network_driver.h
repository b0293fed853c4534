#pragma once

#include <memory>
#include <vector>

#include "file_provider/vfs.h"
#include "host/drivers/file_source.h"

namespace Host {

struct NetworkHost {
  Common::String name;  // Unique in the whole network, as entry names hold no workgroup.
  std::shared_ptr<FileSource> source;
};

struct Workgroup {
  Common::String name;
  std::vector<NetworkHost> hosts;
};

// A driver for the entry names of location.h. It answers for the network, the workgroups and the hosts itself, and asks
// a host's source for everything below.
std::shared_ptr<FileManagement::Addon::VfsDriver> MakeNetworkDriver(std::vector<Workgroup> workgroups);

}  // namespace Host
