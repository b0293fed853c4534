#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "clients/activity/activity_client.h"
#include "clients/activity/bus_services.h"

namespace Runtime {

// Follows an activity through the news of the host's data store. As news can be lost, GetResult() also looks the
// activity up after each poll interval, and logs what is amiss.
class BusActivityClient final : public ActivityClient {
 public:
  using Milliseconds = std::chrono::duration<std::uint32_t, std::milli>;

  static constexpr Milliseconds DefaultPollInterval{600000};

  // The factory is borrowed. A `sourceMachine` that is not empty names the other machine that runs the activity, which
  // is then followed by its news alone.
  BusActivityClient(const Common::Guid& activityId, const BusServices& services,
                    Por::Construction::UnitFactory* unitFactory, Milliseconds pollInterval = DefaultPollInterval,
                    const Common::Guid& sourceMachine = {}) noexcept;

  Common::Guid GetActivityId() const override { return activityId_; }
  const Por::View::Unit& GetResult() override;
  void SendActivityRequest() override;
  [[nodiscard]] std::shared_ptr<AsyncHandle> Listen(const std::shared_ptr<ActivityListener>& listener) override;

 private:
  bool IsRemote() const { return sourceMachine_ != Common::Guid(); }

  const Common::Guid activityId_;
  const Common::Guid sourceMachine_;
  const BusServices services_;
  Por::Construction::UnitFactory* const unitFactory_;
  const Milliseconds pollInterval_;
  std::shared_ptr<const Por::View::Unit> result_;
};

}  // namespace Runtime
