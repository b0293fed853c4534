#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "tests/support/samba_server.h"

// A real server on loopback whose share "public", open to guests, holds the empty files "file0000", "file0001" and so
// on.
namespace Bench {

class ServedFiles {
 public:
  static constexpr char Share[] = "public";

  // Empty, with the reason in GetObstacle(), when no server can be started here.
  explicit ServedFiles(std::size_t count);

  const std::optional<std::string>& GetObstacle() const { return obstacle_; }
  // Only without an obstacle.
  std::uint16_t GetPort() const { return server_->GetPort(); }

 private:
  std::optional<std::string> obstacle_;
  std::optional<Testing::SambaServer> server_;
};

// Lists the share as a bare client of the system's library does: a context of its own, one directory read, no stat.
// Returns the number of files; throws std::system_error on failure.
std::size_t ListServedFiles(std::uint16_t port);

}  // namespace Bench
