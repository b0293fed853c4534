#include "items/idle_subscription.h"

#include "async/idle_action.h"
#include "items/guarded_request.h"

namespace Vorel::Qel {

std::shared_ptr<Async::Job> IdleSubscription::RequestNext(Zat::ItemConsumer& /*consumer*/,
                                                          Async::ActionHandler& handler) {
  return Zat::StartGuarded(QUARRIN_HERE, handler, [&] { return Async::IdleAction().Perform(handler); });
}

bool SubscribeIdle(std::unique_ptr<Zat::ItemUpdateSubscription>& subscription, Async::ActionHandler& handler) {
  const Common::Error result = Zat::CatchAsError(QUARRIN_HERE, [&] {
    subscription = std::make_unique<IdleSubscription>();
    return Common::Success;
  });
  if (result.IsFailure()) {
    handler.Completed(result);
  }
  return result.IsSuccess();
}

}  // namespace Vorel::Qel
