#pragma once

#include <memory>

#include "async/immediate_action.h"
#include "items/exception_to_error.h"

namespace Vorel::Zat {

// Returns the job of `start`, which either passes `handler` on or throws. What it throws completes the handler instead.
template <typename Start>
std::shared_ptr<Async::Job> StartRequest(const Common::ErrorLocation& location, Async::ActionHandler& handler,
                                         Start start) {
  std::shared_ptr<Async::Job> job;
  const Common::Error failure = CatchAsError(location, [&] {
    job = start();
    return Common::Success;
  });
  return failure.IsFailure() ? Async::CompleteImmediately(handler, failure) : job;
}

// Runs `operation` on the calling thread and completes `handler` with success, or with what it throws.
template <typename Operation>
std::shared_ptr<Async::Job> RunRequest(const Common::ErrorLocation& location, Async::ActionHandler& handler,
                                       Operation operation) {
  return Async::CompleteImmediately(handler, CatchAsError(location, [&] {
                                      operation();
                                      return Common::Success;
                                    }));
}

}  // namespace Vorel::Zat
