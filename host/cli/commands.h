#pragma once

#include "host/cli/agent.h"
#include "host/cli/command_line.h"
#include "host/cli/output.h"

namespace Host {

// Returns whether all went well. If not, the module's errors have been reported on standard error.
bool RunCommand(const CommandLine& line, Agent& agent, Output& output);

}  // namespace Host
