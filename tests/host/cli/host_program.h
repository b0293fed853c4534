#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/process.h"
#include "tests/support/temporary_folder.h"

namespace Testing {

using Arguments = std::vector<std::string>;
using Lines = std::vector<std::string>;

// The built program, with a network file in a folder of its own. At first the workgroup "OFFICE" has the host "files",
// whose share "docs" is the empty folder `docs`.
class HostProgram {
 public:
  HostProgram();

  void WriteNetwork(std::string_view text) const { WriteFile(networkFile, text); }
  // The workgroup "OFFICE" then has only the host "nas", which is that port of 127.0.0.1.
  void UseServer(std::uint16_t port) const;

  Arguments MakeCommand(const Arguments& arguments) const;
  Outcome Call(const Arguments& arguments) const { return Process(MakeCommand(arguments)).Finish(); }

  // Runs with --json, and expects it to succeed quietly. Gives the items as ItemsOf() does.
  Lines Items(Arguments arguments) const;

  const TemporaryFolder folder;
  const std::filesystem::path networkFile = folder / "network.json";
  const std::filesystem::path docs = folder / "docs";
};

// The program without a network file.
Outcome RunOnSample(Arguments arguments);

Lines SplitLines(const std::string& text);

// Each item of JSON output as "type size time display name", with the last word of the type.
Lines ItemsOf(const std::string& output);

// Fills `folder` with entries whose names need care in keys and URLs. Returns them as ItemsOf() must show them.
Lines WriteAwkwardEntries(const std::filesystem::path& folder);

// Expects each of these entries, and the file in each directory, to be found by its name below `location`.
void ExpectAwkwardEntriesAreFound(const HostProgram& host, const std::string& location, const Arguments& options = {});

void PrintTo(const Outcome& outcome, std::ostream* stream);

testing::Matcher<Outcome> Prints(const std::string& output);
// Nothing on standard output, and `reason` in standard error.
testing::Matcher<Outcome> FailsWith(int status, const std::string& reason);

}  // namespace Testing
