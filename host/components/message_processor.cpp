#include "host/components/message_processor.h"

#include "host/components/errors.h"

namespace Host {

Common::Error MessageProcessor::Send(const Request& /*request*/, Common::Guid& /*activityId*/) {
  return {Errors::UnknownCommand, "The host does not know this command.", QUARRIN_HERE};
}

Common::Error MessageProcessor::RequestActivity(const ActivityRequest& /*request*/) {
  return {Errors::UnknownActivity, "The host does not know this activity.", QUARRIN_HERE};
}

}  // namespace Host
