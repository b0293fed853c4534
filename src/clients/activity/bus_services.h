#pragma once

#include "clients/activity/message_processor.h"
#include "clients/data_store/post_office.h"

namespace Runtime {

// The host's services for following activities. Both are borrowed, and either may be null until it is asked for.
class BusServices {
 public:
  BusServices(Tol::MessageProcessor* messageProcessor, Dml::PostOffice* postOffice) noexcept
      : messageProcessor_(messageProcessor), postOffice_(postOffice) {}

  // Throws Errors::MessageProcessorServiceMissing.
  Tol::MessageProcessor& GetMessageProcessor() const;

  // Throws Dml::Errors::DataStoreServiceMissing.
  Dml::PostOffice& GetPostOffice() const;

 private:
  Tol::MessageProcessor* messageProcessor_;
  Dml::PostOffice* postOffice_;
};

}  // namespace Runtime
