#pragma once

#include <memory>

#include "async/action.h"

namespace Async {

// Performs `action` and keeps `data` alive until `handler` has returned and the last copy of the returned handle has
// gone, so the caller may drop the handle early. The handle reads as empty when the action's own job is.
//
// Nothing is allocated once the run has started, and what the handler throws is traced: an exception from here means
// that the handler has not been, and will not be, completed.
std::shared_ptr<Job> PerformKeepingAlive(Action& action, ActionHandler& handler, std::shared_ptr<const void> data);

}  // namespace Async
