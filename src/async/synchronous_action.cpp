#include "async/synchronous_action.h"

#include "async/errors.h"
#include "async/guarded_call.h"
#include "common/text/localized_text.h"

namespace Async {

std::shared_ptr<Job> SynchronousAction::Perform(ActionHandler& handler) {
  using Common::MessageKey;
  const TextDescription description(QUARRIN_HERE, Errors::SynchronousActionFailed,
                                    Common::GetLocalizedText(MessageKey::SynchronousActionError),
                                    Common::GetLocalizedText(MessageKey::SynchronousActionStdExceptionPattern),
                                    Common::GetLocalizedText(MessageKey::SynchronousActionUnknownException));
  RunGuarded([this] { return ExecuteWithContext(); }, description, handler);
  return nullptr;
}

Common::Error SynchronousAction::ExecuteWithContext() {
  const Common::Error result = Execute();
  return result.IsFailure() ? ApplyContext(result) : result;
}

}  // namespace Async
