#pragma once

#include "common/runtime/component_provider.h"

namespace Msp::Agent {

// Whether the agent core says that the agent is registered, and so has credentials of its own for online storage. False
// when the host has no client for the agent core. What the host throws passes through.
bool QueryAgentCoreFlag(Runtime::ComponentProvider& provider);

}  // namespace Msp::Agent
