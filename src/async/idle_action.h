#pragma once

#include <memory>

#include "async/action.h"

namespace Async {

// A run that ends only when its job is cancelled. If the job is dropped instead, the handler is never completed.
class IdleAction final : public Action {
 public:
  std::shared_ptr<Job> Perform(ActionHandler& handler) override;
};

}  // namespace Async
