#pragma once

#include "clients/activity/message_processor.h"

namespace Host {

// A message processor that knows no commands, and therefore no activities.
class MessageProcessor final : public Tol::MessageProcessor {
 public:
  Common::Error Send(const Request& request, Common::Guid& activityId) override;
  Common::Error RequestActivity(const ActivityRequest& request) override;
};

}  // namespace Host
