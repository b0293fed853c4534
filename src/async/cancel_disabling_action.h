#pragma once

#include <memory>

#include "async/action.h"

namespace Async {

// Wraps `action` so that its runs ignore Cancel() and go on to their own end.
std::unique_ptr<Action> MakeCancelDisablingAction(std::unique_ptr<Action> action);

}  // namespace Async
