/*
 * Turns the program's arguments into a CommandLine, or prints the help and returns nothing.
 * ParseCommandLine fills in the defaults, then AddOptions and AddCommands tie CLI11's options and
 * commands to the fields of that one object, so parsing writes straight into it. A callback on the
 * chosen command records which one it was. Mistakes leave as UsageError, which main turns into
 * exit status 2.
 */
#include "host/cli/command_line.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "host/cli/errors.h"

namespace Host {
namespace {

constexpr char Description[] =
    "Loads the Quarrin module as a backup agent would, and browses an SMB network with it.\n";

constexpr char Details[] = R"(
LOCATION is WORKGROUP/host/share/dir/file, taken literally. Left out, or as "/",
it is the network.

The password of --user comes from QUARRIN_PASSWORD, or else from a prompt.

Plain output shows type, size in bytes, local time and name; control characters
in names are written as \xNN or \uNNNN. With --json each line is an object with
"type", "id", "name", "display_name", "parents" and "attributes"; for addons,
with "name". For protect it also has "protectable", true or false, and when
false the "reason", an error with "code", "message" and "cause". The module
ends a listing at 5000 items; standard error then says that it may be cut.

The network file names the hosts. Each serves local folders, which are relative
to the file, or is a real server; "port" and "instances" are optional:

  {"workgroups": [{"name": "OFFICE", "hosts": [
      {"name": "files", "shares": [{"name": "docs", "folder": "docs"}]},
      {"name": "nas", "address": "127.0.0.1", "port": 4455}]}],
   "instances": [{"location": "OFFICE/files/docs",
                  "id": "<guid>", "host_id": "<guid>"}]}

Ctrl-C cancels the running job and waits for it; a second one does not wait.
Started with SIGINT ignored, as a shell's background job is, it ignores Ctrl-C.

Exit status:
  0  success
  1  a failure, an error item, a refusal or Ctrl-C; the reasons go to standard error
  2  bad usage or a bad network file)";

// Shows each command with its arguments, so that the main help is complete.
class HelpFormatter final : public CLI::Formatter {
 public:
  HelpFormatter() {
    // The longest command entry, "  stat LOCATION [--without-credentials]", takes 39 characters,
    // so with 41 the descriptions of all commands start in the same column.
    column_width(41);
    label("SUBCOMMAND", "COMMAND");
  }

  std::string make_subcommand(const CLI::App* command) const override {
    std::string line = "  " + command->get_name();
    for (const CLI::Option* const option : command->get_options()) {
      if (option != command->get_help_ptr()) {
        line += option->get_required() ? " " + option->get_name() : " [" + option->get_name() + "]";
      }
    }
    // Pads to the column, but by at least one space: the 17 characters of "  tree [LOCATION]"
    // become 41, and an entry of 41 or more would still be kept apart from its description.
    line.resize(std::max(line.size() + 1, get_column_width()), ' ');
    return line + command->get_description() + '\n';
  }
};

void AddOptions(CLI::App& app, CommandLine& line) {
  app.add_option("--network", line.networkFile, "The network file (default: the sample)")->option_text("FILE");
  app.add_option("--module", line.moduleFile, "The module (default: the one built here)")->option_text("FILE");
  // CLI11 takes an empty string from a check as success and any other as the error text. Without
  // this check an empty name would pass for a guest, since that is what an empty user means.
  app.add_option("--user", line.user, "Log on as NAME, not as a guest")
      ->option_text("NAME")
      ->check([](const std::string& name) { return name.empty() ? "the name is empty" : ""; });
  app.add_flag("--json", line.json, "Print one JSON object a line");
  app.add_flag("--verbose", line.verbose, "Show the module's log and trace");
}

void AddCommands(CLI::App& app, CommandLine& line) {
  const auto add = [&](const char* name, Command command, const char* description) {
    // The callback runs during the parse, when `add` has long returned, so it copies `command`;
    // `line` is held by reference and must outlive the parse.
    return app.add_subcommand(name, description)->group("Commands")->callback([&line, command] {
      line.command = command;
    });
  };
  const auto addLocation = [&](CLI::App* command) {
    return command->add_option("LOCATION", line.location, "WORKGROUP/host/share/dir/file");
  };

  add("addons", Command::Addons, "List the add-ons, in hand-over order");
  addLocation(add("tree", Command::Tree, "Show an item and everything below it"));

  CLI::App* const list = add("ls", Command::List, "List children, at once or page by page");
  addLocation(list);
  list->add_flag("--paged", line.paged, "Ask for one page at a time");

  CLI::App* const stat = add("stat", Command::Stat, "Resolve one item, or only its key and parent");
  addLocation(stat)->required();
  stat->add_flag("--without-credentials", line.withoutCredentials,
                 "Ask no server; a LOCATION that ends in a slash is a directory");

  addLocation(add("protect", Command::Protect, "Ask whether an item may go into a plan"))->required();
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  line.networkFile = QUARRIN_SAMPLE_NETWORK;
  // On Linux this link leads to the running program, so /opt/bin/quarrin-host yields
  // /opt/bin/libquarrin.so, whatever the current folder is.
  line.moduleFile = std::filesystem::read_symlink("/proc/self/exe").replace_filename("libquarrin.so");

  CLI::App app(Description, "quarrin-host");
  app.formatter(std::make_shared<HelpFormatter>());
  // Lets options of the main app follow the command, as in "ls --json". Commands copy this setting
  // and the formatter when they are created, so both must be set before AddCommands.
  app.fallthrough();
  // That there is one is checked below, so that a mistyped command is reported as such and not as a missing one.
  app.require_subcommand(0, 1);
  AddOptions(app, line);
  AddCommands(app, line);
  // Commands copy the footer as well; set after they exist, it appears in the main help alone.
  app.footer(Details);

  const std::string hint = "\nRun with --help for more information.";
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // CLI::Success derives from CLI::ParseError, so this handler has to come first, or a request
    // for help would end as a usage error.
    app.exit(help);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw UsageError(error.what() + hint);
  }
  if (app.get_subcommands().empty()) {
    throw UsageError("A command is required." + hint);
  }
  return line;
}

}  // namespace Host
