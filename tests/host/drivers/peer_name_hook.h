#pragma once

#include <functional>

namespace Testing {

// Runs `action` at the start of the next getpeername() that any thread of this process makes, on that thread. If it
// returns an errno, the call fails with it; if it returns 0, the system answers. Only a program that exports its own
// getpeername sees the calls of the libraries that it loads.
void BeforeNextPeerName(std::function<int()> action);

}  // namespace Testing
