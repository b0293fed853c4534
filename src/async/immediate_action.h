#pragma once

#include <memory>
#include <utility>

#include "async/action.h"

namespace Async {

// The last line of a Perform() that has its result at hand: completes the handler and returns no job. What the handler
// throws passes through.
std::shared_ptr<Job> CompleteImmediately(ActionHandler& handler, Common::Error result);
std::shared_ptr<Job> CompleteWithSuccess(ActionHandler& handler);

// Completes every run at once with the same result.
class ImmediateResultAction final : public Action {
 public:
  explicit ImmediateResultAction(Common::Error result) : result_(std::move(result)) {}

  std::shared_ptr<Job> Perform(ActionHandler& handler) override;

 private:
  const Common::Error result_;
};

std::unique_ptr<Action> MakeImmediateResultAction(Common::Error result);
std::unique_ptr<Action> MakeImmediateSuccessAction();

}  // namespace Async
