#include "clients/activity/bus_services.h"

#include "clients/data_store/errors.h"
#include "common/error/make_error.h"
#include "common/runtime/errors.h"

namespace Runtime {

Tol::MessageProcessor& BusServices::GetMessageProcessor() const {
  if (messageProcessor_ == nullptr) {
    throw Common::MakeError(Errors::MessageProcessorServiceMissing, Common::MessageKey::MessageProcessorServiceMissing,
                            QUARRIN_HERE);
  }
  return *messageProcessor_;
}

Dml::PostOffice& BusServices::GetPostOffice() const {
  if (postOffice_ == nullptr) {
    throw Dml::MakeServiceMissingError(QUARRIN_HERE, "PostOffice");
  }
  return *postOffice_;
}

}  // namespace Runtime
