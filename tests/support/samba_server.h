#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <optional>
#include <string>

#include "tests/support/loopback_port.h"
#include "tests/support/process.h"
#include "tests/support/temporary_folder.h"

namespace Testing {

// A Samba server on a free port of the loopback interface, with all of its state in a temporary folder. Its read-only
// disk shares, empty at first, are "public" for everybody and "private" for the one user; it also has a printer.
//
// Server and folder go at the end of the scope, and also when this process dies. Failures are thrown as
// std::runtime_error; nothing here needs a test framework.
class SambaServer {
 public:
  static constexpr char Address[] = "127.0.0.1";
  static constexpr char User[] = "alice";
  static constexpr char Password[] = "s3cret%Pass:w@rd";

  // Why no server can be started, if that is so.
  static std::optional<std::string> FindObstacle();

  // Returns when the server accepts connections.
  SambaServer();
  ~SambaServer();

  std::uint16_t GetPort() const { return port_.GetNumber(); }
  std::filesystem::path GetFolder(const std::string& share) const { return folder_ / "shares" / share; }

  // As in a crash: connections break, and new ones are refused.
  void Kill();
  // Connections stay open, and new ones are made, but nothing is answered.
  void Freeze();
  void Thaw();
  // Kills the server if it runs, and starts it again on the same port.
  void Restart();

 private:
  void Configure() const;
  void Start();
  void AwaitReadiness() const;

  const TemporaryFolder folder_;
  const LoopbackPort port_;
  std::optional<Process> keeper_;  // Leads the process group of the daemons and their children.
  std::list<Process> daemons_;
};

}  // namespace Testing
