#include "clients/activity/bus_activity_client.h"

#include <mutex>
#include <utility>
#include <vector>

#include "clients/activity/activity_listen_job.h"
#include "clients/activity/activity_pattern.h"
#include "clients/activity/activity_state.h"
#include "clients/activity/errors.h"
#include "clients/data_store/objects_reader.h"
#include "clients/data_store/synchronous_data_store.h"
#include "common/diagnostics/log.h"
#include "common/diagnostics/trace.h"
#include "common/error/make_error.h"
#include "common/sync/event.h"
#include "por/handle/unit.h"
#include "por/model/typed_value.h"

namespace Runtime {
namespace {

using Common::GuidToString;
using SharedUnit = std::shared_ptr<const Por::View::Unit>;

constexpr int LogLevel = Common::TraceLevels::Information;

// Only the host gives it a meaning.
constexpr std::uint32_t ActivityRequestKind = 1;

// A completion result that cannot be read as an error is no success.
bool IsSuccess(const Por::View::Unit& completionResult) {
  const auto error = Por::Util::FindUnitValue<Common::Error>(completionResult);
  return error && error->IsSuccess();
}

// Collects the end of one activity for a thread that waits for it. The last result and the last completion result
// before the completion win.
//
// The waiting thread tells it what polling has found while a thread of the host may still be telling it older news,
// which must not replace the end.
class CompletionListener final : public NullActivityListener {
 public:
  CompletionListener(const Common::Guid& activityId, Por::Construction::UnitFactory* unitFactory)
      : activityId_(activityId), unitFactory_(unitFactory) {}

  void OnCompleted(const Common::Guid& id) override {
    if (id != activityId_) {
      return;
    }
    const std::lock_guard lock(mutex_);
    ended_ = true;
    completed_.Set();
  }

  void OnResult(const Common::Guid& id, const Por::View::Unit& result) override {
    if (id != activityId_) {
      return;
    }
    SharedUnit copy = Por::Util::CopyUnit(result, Por::RequireUnitFactory(unitFactory_));
    const std::lock_guard lock(mutex_);
    if (!ended_) {
      result_.swap(copy);
    }
  }

  void OnCompletionResult(const Common::Guid& id, const Por::View::Unit& result) override {
    if (id != activityId_) {
      return;
    }
    Common::Error error;
    try {
      error = Por::Util::GetUnitValue<Common::Error>(result);
    } catch (const Common::Error& cause) {
      error = Common::MakeErrorWithTraceLevel(Errors::ActivityCompletionResultUnreadable,
                                              Common::MessageKey::ActivityCompletionResultUnreadable, QUARRIN_HERE,
                                              GuidToString(id))
                  .WithCause(cause);
    }
    const std::lock_guard lock(mutex_);
    if (!ended_) {
      error_ = std::move(error);
    }
  }

  // Tells the events of a completed activity in one step, so that no news comes between them. A success is not told,
  // as news never tells one: a failure heard before must stay.
  void TellCompletion(const Por::ConstUnit& activity) {
    const std::lock_guard lock(mutex_);
    if (const Por::ConstUnit completionResult = activity["CompletionResult"];
        completionResult && !IsSuccess(completionResult.Get())) {
      OnCompletionResult(activityId_, completionResult.Get());
    }
    if (const Por::ConstUnit result = activity["Result"]) {
      OnResult(activityId_, result.Get());
    }
    OnCompleted(activityId_);
  }

  // Whether the activity completed in time.
  bool Wait(std::uint32_t milliseconds) { return completed_.Wait(milliseconds); }

  // Throws the activity's failure. Null when there is no result.
  SharedUnit GetResult() const {
    const std::lock_guard lock(mutex_);
    Common::ThrowIfFailed(error_);
    return result_;
  }

 private:
  const Common::Guid activityId_;
  Por::Construction::UnitFactory* const unitFactory_;

  mutable std::recursive_mutex mutex_;  // Guards the members up to the event.
  SharedUnit result_;
  Common::Error error_;
  bool ended_ = false;

  Common::Event completed_{/*manualReset=*/false, /*signalled=*/false};
};

std::vector<Por::Unit> ReportActivities(Dml::PostOffice& postOffice, const Common::Guid& id) {
  const Dml::SynchronousDataStore store(&postOffice);
  std::vector<Por::Unit> activities;
  Dml::ObjectsReader reader(store.GetObjectsFactory(), activities);
  store.Report(Dml::CallerLocation(QUARRIN_HERE), MakeActivityIdPattern(id), reader);
  return activities;
}

Common::Guid GetIdOrEmpty(const Por::ConstUnit& activity) {
  return activity.Has("ID") ? activity["ID"].GetAs<Common::Guid>() : Common::Guid();
}

bool IsCompleted(const Por::ConstUnit& activity) {
  return activity.Has("State") && activity["State"].GetAs<std::uint32_t>() == ACTIVITY_COMPLETED;
}

}  // namespace

BusActivityClient::BusActivityClient(const Common::Guid& activityId, const BusServices& services,
                                     Por::Construction::UnitFactory* unitFactory, Milliseconds pollInterval,
                                     const Common::Guid& sourceMachine) noexcept
    : activityId_(activityId),
      sourceMachine_(sourceMachine),
      services_(services),
      unitFactory_(unitFactory),
      pollInterval_(pollInterval) {}

const Por::View::Unit& BusActivityClient::GetResult() {
  const auto listener = std::make_shared<CompletionListener>(activityId_, unitFactory_);
  std::shared_ptr<AsyncHandle> listening = Listen(listener);

  // There is no deadline: an activity may run for days, and one that is missing may yet appear.
  while (!listener->Wait(IsRemote() ? Common::Event::NoTimeout : pollInterval_.count())) {
    const std::vector<Por::Unit> found = ReportActivities(services_.GetPostOffice(), activityId_);
    if (found.empty()) {
      QUARRIN_LOG(LogLevel, nullptr,
                  "BusActivityClient::GetResult: activity %s disappeared, listener is not notified about State became "
                  "ACTIVITY_COMPLETED.",
                  GuidToString(activityId_).c_str());
    } else if (found.size() > 1) {
      QUARRIN_LOG(LogLevel, nullptr, "BusActivityClient::GetResult: collision of %llu DML objects, target ID is %s.",
                  static_cast<unsigned long long>(found.size()), GuidToString(activityId_).c_str());
      for (std::size_t i = 0; i < found.size(); ++i) {
        QUARRIN_LOG(LogLevel, nullptr, "BusActivityClient::GetResult: activity %d in DML collision ID: %s.",
                    static_cast<int>(i), GuidToString(GetIdOrEmpty(found[i])).c_str());
      }
    } else if (IsCompleted(found.front())) {
      QUARRIN_LOG(LogLevel, nullptr,
                  "BusActivityClient::GetResult: for activity %s listener is not notified about State became "
                  "ACTIVITY_COMPLETED.",
                  GuidToString(activityId_).c_str());
      listener->TellCompletion(found.front());
      break;
    }
  }
  listening.reset();

  const SharedUnit result = listener->GetResult();
  result_ = result != nullptr ? result : Por::RequireUnitFactory(unitFactory_).CreateNil();
  return *result_;
}

void BusActivityClient::SendActivityRequest() {
  const Tol::MessageProcessor::ActivityRequest request{activityId_, ActivityRequestKind, nullptr, sourceMachine_};
  Common::ThrowIfFailed(services_.GetMessageProcessor().RequestActivity(request));
}

std::shared_ptr<AsyncHandle> BusActivityClient::Listen(const std::shared_ptr<ActivityListener>& listener) {
  Dml::PostOffice& postOffice = services_.GetPostOffice();
  Dml::ReportQuery pattern = MakeActivityIdPattern(activityId_);
  if (IsRemote()) {
    pattern = AddSourceMachineConstraint(pattern, sourceMachine_);
  }
  const auto listen = CreateActivityListenJobAction(pattern, listener, &postOffice, unitFactory_, ListenModes::All);
  return std::make_shared<AsyncHandle>(*listen);
}

}  // namespace Runtime
