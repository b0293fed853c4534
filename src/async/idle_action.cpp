#include "async/idle_action.h"

#include <atomic>

#include "async/base_job.h"
#include "async/error.h"
#include "common/text/localized_text.h"

namespace Async {
namespace {

class IdleActionJob final : public BaseJob {
 public:
  explicit IdleActionJob(ActionHandler& handler) : handler_(&handler) {}

  Description Describe() const override {
    return {QUARRIN_HERE, Common::Format(Common::MessageKey::IdleJobDescription)};
  }

  void Cancel() override {
    if (ActionHandler* handler = handler_.exchange(nullptr)) {
      handler->Completed(MakeCancelledError(QUARRIN_HERE));
    }
  }

 private:
  std::atomic<ActionHandler*> handler_;
};

}  // namespace

std::shared_ptr<Job> IdleAction::Perform(ActionHandler& handler) {
  return std::make_shared<IdleActionJob>(handler);
}

}  // namespace Async
