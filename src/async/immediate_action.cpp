#include "async/immediate_action.h"

namespace Async {

// NOLINTNEXTLINE(performance-unnecessary-value-param): the handler may destroy whatever holds the caller's error.
std::shared_ptr<Job> CompleteImmediately(ActionHandler& handler, Common::Error result) {
  handler.Completed(result);
  return nullptr;
}

std::shared_ptr<Job> CompleteWithSuccess(ActionHandler& handler) {
  return CompleteImmediately(handler, Common::Success);
}

std::shared_ptr<Job> ImmediateResultAction::Perform(ActionHandler& handler) {
  return CompleteImmediately(handler, result_);
}

std::unique_ptr<Action> MakeImmediateResultAction(Common::Error result) {
  return std::make_unique<ImmediateResultAction>(std::move(result));
}

std::unique_ptr<Action> MakeImmediateSuccessAction() {
  return MakeImmediateResultAction(Common::Success);
}

}  // namespace Async
