#include "tests/host/cli/host_program.h"

#include <sstream>

#include <nlohmann/json.hpp>

namespace Testing {
namespace {

using namespace testing;

// Sorted. A directory holds the file "inner".
constexpr struct {
  const char* name;
  bool directory;
  std::size_t size;
  std::time_t time;
} AwkwardEntries[] = {
    {" 100% #1 a&b=c+d @e;f", true, 0, 1'000'000'001},
    {"%41%2f.txt", false, 3, 1'200'000'003},
    {".hidden", false, 0, 1'300'000'000},
    {"Grüße 日本語 😀", true, 0, 1'400'000'007},
    {"huge", false, 5'000'000'000, 4'000'000'000},
};

std::string Describe(const std::string& type, std::uint64_t size, std::int64_t time, const std::string& name) {
  return type + ' ' + std::to_string(size) + ' ' + std::to_string(time) + ' ' + name;
}

std::string Describe(const auto& entry) {
  return Describe(entry.directory ? "dir" : "file", entry.size, entry.time, entry.name);
}

}  // namespace

HostProgram::HostProgram() {
  std::filesystem::create_directory(docs);
  WriteNetwork(R"({"workgroups": [{"name": "OFFICE", "hosts": [
                    {"name": "files", "shares": [{"name": "docs", "folder": "docs"}]}]}]})");
}

void HostProgram::UseServer(std::uint16_t port) const {
  WriteNetwork(R"({"workgroups": [{"name": "OFFICE", "hosts": [{"name": "nas", "address": "127.0.0.1", "port": )" +
               std::to_string(port) + "}]}]}");
}

Arguments HostProgram::MakeCommand(const Arguments& arguments) const {
  Arguments command = {QUARRIN_HOST_PROGRAM, "--network", networkFile};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

Lines HostProgram::Items(Arguments arguments) const {
  arguments.emplace_back("--json");
  const Outcome outcome = Call(arguments);
  EXPECT_THAT(outcome, FieldsAre(0, _, ""));
  return ItemsOf(outcome.output);
}

Outcome RunOnSample(Arguments arguments) {
  arguments.insert(arguments.begin(), QUARRIN_HOST_PROGRAM);
  return Process(std::move(arguments)).Finish();
}

Lines SplitLines(const std::string& text) {
  Lines lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    lines.push_back(line);
  }
  return lines;
}

Lines ItemsOf(const std::string& output) {
  Lines items;
  for (const std::string& line : SplitLines(output)) {
    const auto item = nlohmann::json::parse(line);
    const std::string type = item.at("type");
    const auto& attributes = item.at("attributes");
    items.push_back(Describe(type.substr(type.rfind(':') + 1), attributes.at("Size"), attributes.at("ModificationTime"),
                             item.at("display_name")));
  }
  return items;
}

Lines WriteAwkwardEntries(const std::filesystem::path& folder) {
  Lines items;
  for (const auto& entry : AwkwardEntries) {
    const std::filesystem::path path = folder / entry.name;
    if (entry.directory) {
      WriteFile(path / "inner", "x");
      SetModificationTime(path / "inner", 1'500'000'000);
    } else {
      WriteFile(path);
      std::filesystem::resize_file(path, entry.size);
    }
    SetModificationTime(path, entry.time);
    items.push_back(Describe(entry));
  }
  return items;
}

void ExpectAwkwardEntriesAreFound(const HostProgram& host, const std::string& location, const Arguments& options) {
  for (const auto& entry : AwkwardEntries) {
    const auto run = [&](const char* command) {
      Arguments arguments = options;
      arguments.insert(arguments.end(), {command, location + '/' + entry.name});
      return host.Items(arguments);
    };
    EXPECT_EQ(run("stat"), Lines{Describe(entry)});
    if (entry.directory) {
      EXPECT_EQ(run("ls"), Lines{"file 1 1500000000 inner"});
    }
  }
}

void PrintTo(const Outcome& outcome, std::ostream* stream) {
  *stream << "status " << outcome.status << "\noutput: " << outcome.output.substr(0, 2000)
          << "\nerrors: " << outcome.errors;
}

Matcher<Outcome> Prints(const std::string& output) {
  return FieldsAre(0, output, "");
}

Matcher<Outcome> FailsWith(int status, const std::string& reason) {
  // A sanitizer ends the program with status 1 too.
  return FieldsAre(status, "", AllOf(HasSubstr(reason), Not(HasSubstr("Sanitizer")), Not(HasSubstr("runtime error"))));
}

}  // namespace Testing
