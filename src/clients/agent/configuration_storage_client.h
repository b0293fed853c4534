#pragma once

#include "common/non_copyable.h"
#include "common/runtime/service_holder.h"
#include "records/agent/configuration.h"

namespace Msp::Agent {

// Reaches the one configuration of the agent. Each result has a unit of its own; failures are thrown.
class ConfigurationAccessor : public Common::NonCopyable {
 public:
  // The stored configuration, or the default one when there is none.
  virtual Dto::Configuration Load() = 0;

  virtual Dto::Configuration LoadDefault() = 0;
};

// Keeps the configuration in the host's data store, and blocks while the host works. It has no state beyond the
// borrowed services, so several threads may use it at once.
class ConfigurationStorage final : public ConfigurationAccessor {
 public:
  // Throws the holder's error for a missing post office or, after that, message processor.
  explicit ConfigurationStorage(const Runtime::ServiceHolder& services);

  // Of several stored configurations, the first that is reported counts.
  Dto::Configuration Load() override;
  Dto::Configuration LoadDefault() override;

 private:
  Dml::PostOffice* const postOffice_;
  Tol::MessageProcessor* const messageProcessor_;
  Por::Construction::UnitFactory* const unitFactory_;
};

}  // namespace Msp::Agent
