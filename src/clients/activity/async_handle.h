#pragma once

#include <memory>

#include "async/action.h"

namespace Runtime {

// Runs an action detached, and cancels the run when it is destroyed. It does not wait for the run to end.
class AsyncHandle {
 public:
  // The handle starts the run itself, so that no failure can come between the start and the means to cancel it.
  explicit AsyncHandle(Async::Action& action);
  ~AsyncHandle();

  AsyncHandle(const AsyncHandle&) = delete;
  AsyncHandle& operator=(const AsyncHandle&) = delete;

 private:
  const std::shared_ptr<Async::Job> job_;
};

}  // namespace Runtime
