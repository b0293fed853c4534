#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Host {

enum class Command { Addons, Tree, List, Stat, Protect };

struct CommandLine {
  std::filesystem::path networkFile;
  std::filesystem::path moduleFile;
  std::string user;  // Empty for a guest.
  bool json = false;
  bool verbose = false;

  Command command = Command::Addons;
  std::string location;
  bool paged = false;
  bool withoutCredentials = false;
};

// Nothing when help was asked for, which has then been printed. Throws UsageError.
std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv);

}  // namespace Host
