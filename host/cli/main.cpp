/*
 * Ties the program together: it parses the arguments, reads the network file, gets a logon if one
 * is needed, makes the agent and runs the command. Run keeps to that order, and main turns errors
 * that reach it into a message and an exit status.
 */
#include <iostream>
#include <utility>

#include "common/diagnostics/trace.h"
#include "common/text/utf.h"
#include "host/cli/commands.h"
#include "host/cli/errors.h"
#include "host/cli/password.h"
#include "host/cli/terminal.h"
#include "host/platform/logging.h"

namespace Host {
namespace {

enum ExitStatus { Succeeded = 0, Failed = 1, BadUsage = 2 };

std::optional<AccessManagement::Logon> GetLogon(const CommandLine& line) {
  // In these cases no logon is used, so no password is asked for.
  if (line.user.empty() || line.command == Command::Addons || line.withoutCredentials) {
    return std::nullopt;
  }
  return AccessManagement::Logon{Common::ConvertToUtf16(line.user), Common::ConvertToUtf16(GetPassword(line.user))};
}

void ShowLogEntry(const LogEntry& entry) {
  Complain('[' + (entry.channel.empty() ? "log" : entry.channel) + ' ' + std::to_string(entry.level) + "] " +
           entry.text);
}

ExitStatus Run(const CommandLine& line) {
  Network network = ReadNetworkFile(line.networkFile);
  std::optional<AccessManagement::Logon> logon = GetLogon(line);

  // Set before the agent exists, so that what is logged while the module loads is covered too.
  SetLogListener(line.verbose ? ShowLogEntry : nullptr);
  const int traceLevel = line.verbose ? Common::TraceLevels::Debug : Common::TraceLevels::Information;
  Agent agent(line.moduleFile, traceLevel, std::move(network), std::move(logon));

  const auto output = line.json ? MakeJsonOutput(std::cout) : MakePlainOutput(std::cout);
  const bool succeeded = RunCommand(line, agent, *output);
  // Comes before Finish, which must follow the written results. It also turns an output error,
  // such as a full disk, into a failure.
  if (!std::cout.flush()) {
    throw std::runtime_error("Cannot write to standard output.");
  }
  // A Ctrl-C after the last request has been announced as cancelling too, and so it ends as cancelled.
  Common::ThrowIfFailed(agent.Finish());
  return succeeded ? Succeeded : Failed;
}

}  // namespace
}  // namespace Host

int main(int argc, char** argv) {
  try {
    const std::optional<Host::CommandLine> line = Host::ParseCommandLine(argc, argv);
    return line ? Host::Run(*line) : Host::Succeeded;
  } catch (const Host::UsageError& error) {
    // UsageError is a std::exception too, so its handler must stand first to give status 2 and not
    // 1.
    Host::Complain(error.what());
    return Host::BadUsage;
  } catch (const std::exception& error) {
    Host::Complain(error.what());
  } catch (const Common::Error& error) {
    Host::Complain(error);
  }
  return Host::Failed;
}
