#pragma once

#include <memory>
#include <vector>

#include "async/action.h"

namespace Async {

// Performs an action whose result nobody waits for; an unexpected failure goes to the trace. The action is needed only
// during this call, and `holders` are released when the run completes. The job is never empty.
std::shared_ptr<Job> Detach(Action& action, std::vector<std::shared_ptr<const void>> holders = {});

}  // namespace Async
