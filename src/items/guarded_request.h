#pragma once

#include <memory>

#include "async/immediate_action.h"
#include "items/exception_to_error.h"

// The two ways in which a provider's operation keeps its promise not to throw to the host.
namespace Vorel::Zat {

// Returns the job of `start`, which either passes `handler` on or throws. What it throws completes the handler instead.
template <typename Start>
std::shared_ptr<Async::Job> StartGuarded(const Common::ErrorLocation& location, Async::ActionHandler& handler,
                                         Start start) {
  std::shared_ptr<Async::Job> job;
  bool started = false;  // The result cannot tell, as a thrown error may have the code of success.
  const Common::Error result = CatchAsError(location, [&] {
    job = start();
    started = true;
    return Common::Success;
  });
  return started ? job : Async::CompleteImmediately(handler, result);
}

// Runs `operation` on the calling thread and completes `handler` with success, or with what it throws.
template <typename Operation>
std::shared_ptr<Async::Job> RunGuarded(const Common::ErrorLocation& location, Async::ActionHandler& handler,
                                       Operation operation) {
  const Common::Error result = CatchAsError(location, [&] {
    operation();
    return Common::Success;
  });
  return Async::CompleteImmediately(handler, result);
}

}  // namespace Vorel::Zat
