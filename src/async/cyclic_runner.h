#pragma once

#include <memory>

#include "async/action.h"

namespace Async {

// Performs `action` again and again for as long as it succeeds. The first failure, or a cancel, reaches `handler`.
std::shared_ptr<Job> RunCyclic(std::shared_ptr<Action> action, ActionHandler& handler);

}  // namespace Async
