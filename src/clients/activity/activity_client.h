#pragma once

#include <memory>

#include "clients/activity/activity_listener.h"
#include "clients/activity/async_handle.h"

namespace Runtime {

// Follows one activity of the host. It serves one thread at a time, and throws its failures.
class ActivityClient : public Common::NonCopyable {
 public:
  virtual Common::Guid GetActivityId() const = 0;

  // Blocks, without a time-out, until the activity has completed. Throws the failure that it ended with; otherwise
  // gives its result, or nil when it has none. The unit is valid until the next call succeeds or the client goes.
  virtual const Por::View::Unit& GetResult() = 0;

  // Asks the host's message processor for the activity.
  virtual void SendActivityRequest() = 0;

  // Tells `listener`, which must not be null, every event until the last copy of the handle goes. Events that are
  // already on their way may still arrive then; the listener is kept alive for them.
  [[nodiscard]] virtual std::shared_ptr<AsyncHandle> Listen(const std::shared_ptr<ActivityListener>& listener) = 0;
};

}  // namespace Runtime
