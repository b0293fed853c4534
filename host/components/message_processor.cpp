#include "host/components/message_processor.h"

#include <utility>

#include "async/guarded_call.h"
#include "async/job_control.h"
#include "clients/activity/activity_pattern.h"
#include "clients/activity/activity_state.h"
#include "clients/agent/configuration_storage_client.h"
#include "host/components/errors.h"
#include "host/components/object_match.h"
#include "por/access/arrays.h"
#include "por/access/traits.h"
#include "por/memory/in_memory_unit_factory.h"
#include "por/modify/diff_markers.h"
#include "por/modify/merge.h"
#include "records/activity/history.h"

namespace Host {
namespace {

Por::Construction::UnitFactory& Factory() {
  return *Por::GetInMemoryUnitFactory();
}

// A diff that replaces properties, and with them the trait that marks them as unset.
class Diff {
 public:
  Diff() { Por::Util::AddFlagTrait(*unit_, Por::DiffMarkers::PackedDiff, Factory()); }

  template <Por::PlainType T>
  Diff& Set(const Por::NameKey& name, const T& value) {
    Por::UnitPtr property = Factory().Create(value);
    Por::Util::AddFlagTrait(*property, Por::DiffMarkers::StateDeclaration, Factory());
    Por::Util::AddProperty(*unit_, name, std::move(property), Factory());
    return *this;
  }

  const Por::View::Unit& Get() const { return *unit_; }

 private:
  const Por::UnitPtr unit_ = Factory().CreateComposite();
};

Por::UnitPtr MakeActivity(const Common::Guid& id) {
  return Por::Util::Merge(*Tol::History::Plain::Activity::GetDefaultUnit(), Diff().Set("ID", id).Get(), Factory());
}

Dml::ReportQuery MakeConfigurationQuery() {
  Por::UnitPtr pattern = Factory().CreateComposite();
  Por::Util::AddTrait(*pattern, "Is", Factory().Create(Common::String(Msp::Agent::Dto::Configuration::TypeName)),
                      Factory());
  return {std::move(pattern)};
}

}  // namespace

void MessageProcessor::RefuseCommands(Common::Error failure) {
  const std::lock_guard lock(mutex_);
  refusal_ = std::move(failure);
}

void MessageProcessor::FailActivities(Common::Error failure) {
  const std::lock_guard lock(mutex_);
  activityFailure_ = std::move(failure);
}

void MessageProcessor::HoldCommands() {
  const std::lock_guard lock(mutex_);
  holding_ = true;
}

void MessageProcessor::ReleaseCommands() {
  std::unique_lock lock(mutex_);
  holding_ = false;
  const auto commands = std::exchange(held_, {});
  lock.unlock();
  for (const auto& command : commands) {
    command();
  }
}

Common::Error MessageProcessor::Send(const Request& request, Common::Guid& activityId) {
  if (request.command != Msp::Agent::ConfigurationStoreRequestGuid) {
    return {Errors::UnknownCommand, "The host does not know this command.", QUARRIN_HERE};
  }
  std::unique_lock lock(mutex_);
  if (refusal_.IsFailure()) {
    return refusal_;
  }
  const Common::Error failure = activityFailure_;
  lock.unlock();

  Common::CreateGuid(activityId);
  postOffice_.Add(*MakeActivity(activityId));
  Schedule([this, id = activityId, request, failure] {
    Async::CallAndTraceExceptions([&] { RunActivity(id, request, failure); });
  });
  return Common::Success;
}

Common::Error MessageProcessor::RequestActivity(const ActivityRequest& request) {
  if (postOffice_.FindKeys(Runtime::MakeActivityIdPattern(request.activityId)).empty()) {
    return {Errors::UnknownActivity, "The host does not know this activity.", QUARRIN_HERE};
  }
  return Common::Success;
}

void MessageProcessor::Schedule(std::function<void()> command) {
  const std::lock_guard lock(mutex_);
  if (holding_) {
    held_.push_back(std::move(command));
  } else {
    threads_.Post(std::move(command));
  }
}

void MessageProcessor::RunActivity(const Common::Guid& id, const Request& request, const Common::Error& failure) {
  const auto work = [&] {
    postOffice_.Change(id, Diff().Set("State", Runtime::ACTIVITY_RUNNING).Get());
    if (failure.IsSuccess()) {
      StoreConfiguration(request);
    }
    return failure;
  };
  const Common::Error result = Async::CallGuarded(work, Async::JobControl::PerformExceptionDescription());
  postOffice_.Change(id, Diff().Set("CompletionResult", result).Set("State", Runtime::ACTIVITY_COMPLETED).Get());
}

void MessageProcessor::StoreConfiguration(const Request& request) {
  const Dml::ReportQuery configurations = MakeConfigurationQuery();
  const Por::View::Unit& options = Por::ConstDataAccessor(request.body.get())["Values"].GetUnit();
  if (Por::GetArraySize(options) != 1 || !MatchObject(*Por::GetArrayElement(options, 0), configurations)) {
    throw Common::Error(Errors::InvalidCommand, "The command must carry one agent configuration.", QUARRIN_HERE);
  }
  // The old ones go last, so that a reader always finds a configuration.
  const std::vector<Common::Guid> outdated = postOffice_.FindKeys(configurations);
  postOffice_.Add(*Por::GetArrayElement(options, 0));
  for (const Common::Guid& key : outdated) {
    postOffice_.Remove(key);
  }
}

}  // namespace Host
