#pragma once

#include "clients/activity/message_processor.h"
#include "common/non_copyable.h"
#include "common/runtime/service_holder.h"
#include "records/agent/configuration.h"

namespace Msp::Agent {

// Has the host's message processor store the configuration in the option set that is the body of the request.
inline constexpr Common::Guid ConfigurationStoreRequestGuid = Common::MakeGuid("4D078FDB-EB6B-4497-A412-4411087DB605");

// Reaches the one configuration of the agent. Each result has a unit of its own; failures are thrown.
class ConfigurationAccessor : public Common::NonCopyable {
 public:
  // The stored configuration, or the default one when there is none.
  virtual Dto::Configuration Load() = 0;

  virtual Dto::Configuration LoadDefault() = 0;

  // Stamps `configuration`, and so every copy that shares its unit, with the present time. The stamp stays even if
  // the storing then fails.
  virtual void Store(Dto::Configuration& configuration) = 0;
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

  // Sends the store command and waits, without a time-out, for the activity that carries it out.
  void Store(Dto::Configuration& configuration) override;

 private:
  void EnsureStoreEnabled() const;
  // Gives the id of the activity.
  Common::Guid SendRequest(const Tol::MessageProcessor::Request& request) const;
  void WaitForActivity(const Common::Guid& activityId) const;

  Dml::PostOffice* const postOffice_;
  Tol::MessageProcessor* const messageProcessor_;
  Por::Construction::UnitFactory* const unitFactory_;
};

}  // namespace Msp::Agent
