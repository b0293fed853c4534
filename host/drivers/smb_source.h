#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "host/drivers/file_source.h"

namespace Host {

struct SmbServer {
  std::string address;  // A host name or an IP address.
  std::uint16_t port = 445;

  // For one answer. Giving up on a server that falls silent can take four such waits.
  std::chrono::milliseconds timeout = std::chrono::seconds(6);
};

// A real server, of which the disk shares are shown. A user name may have the form DOMAIN\name.
//
// The connections of the last user stay open for that user's next request. Calls to all servers run one at a time.
std::shared_ptr<FileSource> MakeSmbSource(SmbServer server);

}  // namespace Host
