#include "clients/activity/activity_listen_job.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "async/guarded_call.h"
#include "async/job_composition.h"
#include "clients/activity/activity_state.h"
#include "clients/activity/errors.h"
#include "clients/data_store/actions.h"
#include "common/diagnostics/trace.h"
#include "por/access/arrays.h"
#include "por/access/const_data_accessor.h"
#include "por/model/basic_operations.h"
#include "por/model/typed_value.h"
#include "por/modify/merge.h"
#include "records/activity/history.h"

namespace Runtime {
namespace {

using Por::ConstDataAccessor;
using Por::Util::GetUnitValue;
using Por::View::Unit;
using Tol::History::Plain::Activity;

void TraceInterpretationFailure(const Por::NameKey& property, const Common::Error& cause,
                                const Common::ErrorLocation& location) {
  const std::string message =
      "[ActivityEventTranslator] Failed to interpret property '" + std::string(property.GetName()) + "'";
  Async::TraceFailure(
      Common::TraceLevels::Error,
      Common::Error(Errors::ActivityPropertyNotInterpreted, message.c_str(), location).WithCause(cause));
}

// Keeps the last state of one activity, and turns the differences between its states into events.
class ActivityEventTranslator final : public Dml::SubscriptionReader {
 public:
  ActivityEventTranslator(ActivityListener& listener, Por::Construction::UnitFactory* unitFactory, ListenMode mode)
      : listener_(listener), unitFactory_(unitFactory), mode_(mode) {
    Watch(ListenModes::Progress, "Progress", &ActivityEventTranslator::HandleProgress);
    Watch(ListenModes::Issues, "EscalationSolution", &ActivityEventTranslator::HandleEscalationSolution);
    Watch(ListenModes::State, "Result", &ActivityEventTranslator::HandleResult);
    Watch(ListenModes::State, "CompletionResult", &ActivityEventTranslator::HandleCompletionResult);
    // Last, so that the listener has both results when it hears of the completion.
    Watch(ListenModes::State, "State", &ActivityEventTranslator::HandleState);
  }

  using SubscriptionReader::Added;
  using SubscriptionReader::Changed;
  using SubscriptionReader::Removed;

  void Added(const Unit& object) override {
    activity_ = Activity(Por::BaseObjectData(object, unitFactory_));
    Async::CallAndTraceExceptions([this] { listener_.OnActivity(activity_); });
    for (const WatchedProperty& property : watched_) {
      InterpertProperty(property, ConstDataAccessor(&object)[property.name]);
    }
  }

  void Changed(const Unit& /*key*/, const Unit& news) override {
    const Activity previous = activity_;
    Por::UnitPtr merged = Por::Util::Merge(previous.Branch(), news, Por::RequireUnitFactory(unitFactory_));
    activity_ = Activity(Por::BaseObjectData(std::move(merged), unitFactory_));
    for (const WatchedProperty& property : watched_) {
      InterpretProperty(property, ConstDataAccessor(&previous.Branch())[property.name], FindProperty(property.name));
    }
  }

  void Removed(const Unit& /*key*/) override {
    Async::CallAndTraceExceptions([this] { listener_.OnRemoved(activity_.GetID()); });
  }

 private:
  // A property that is seen for the first time is given as both arguments.
  using Handler = void (ActivityEventTranslator::*)(const Unit& before, const Unit& now);

  struct WatchedProperty {
    Por::NameKey name;
    Handler handler;
  };

  bool Wants(ListenMode events) const { return (mode_ & events) != 0; }

  void Watch(ListenMode events, const Por::NameKey& name, Handler handler) {
    if (Wants(events)) {
      watched_.push_back({name, handler});
    }
  }

  ConstDataAccessor FindProperty(const Por::NameKey& name) const {
    return ConstDataAccessor(&activity_.Branch())[name];
  }

  // For a whole object. The spelling is the one that traces show.
  void InterpertProperty(const WatchedProperty& property, const ConstDataAccessor& value) {
    try {
      (this->*property.handler)(value.GetUnit(), value.GetUnit());
    } catch (const Common::Error& error) {
      TraceInterpretationFailure(property.name, error, QUARRIN_HERE);
    }
  }

  // For news.
  void InterpretProperty(const WatchedProperty& property, const ConstDataAccessor& before,
                         const ConstDataAccessor& now) {
    if (!now.IsValid() || now == before) {
      return;
    }
    try {
      (this->*property.handler)((before.IsValid() ? before : now).GetUnit(), now.GetUnit());
    } catch (const Common::Error& error) {
      TraceInterpretationFailure(property.name, error, QUARRIN_HERE);
    }
  }

  void HandleProgress(const Unit& /*before*/, const Unit& now) { listener_.OnProgress(activity_.GetID(), now); }

  void HandleEscalationSolution(const Unit& /*before*/, const Unit& now) {
    if (Por::GetArraySize(now) > 0) {
      listener_.OnEscalationSolution(activity_.GetID(), now);
    }
  }

  void HandleResult(const Unit& /*before*/, const Unit& now) { listener_.OnResult(activity_.GetID(), now); }

  void HandleCompletionResult(const Unit& /*before*/, const Unit& now) {
    if (GetUnitValue<Common::Error>(now).IsFailure()) {
      listener_.OnCompletionResult(activity_.GetID(), now);
    }
  }

  void HandleState(const Unit& before, const Unit& now) {
    const auto state = GetUnitValue<std::uint32_t>(now);
    const auto previousState = GetUnitValue<std::uint32_t>(before);
    if (state == ACTIVITY_HAS_ISSUE) {
      TellLastIssue();
    } else if (state == ACTIVITY_COMPLETED) {
      TellUnreadableCompletionResult();
      listener_.OnCompleted(activity_.GetID());
    } else if (state == ACTIVITY_RUNNING && previousState != ACTIVITY_HAS_ISSUE) {
      listener_.OnStarted(activity_.GetID());
    }
  }

  void TellLastIssue() {
    if (!Wants(ListenModes::Issues) || !activity_.IsEscalatedIssueSet()) {
      return;
    }
    const std::shared_ptr<const Unit> issues = activity_.GetEscalatedIssue();
    if (const std::size_t count = Por::GetArraySize(*issues); count > 0) {
      listener_.OnIssue(activity_.GetID(), *Por::GetArrayElement(*issues, count - 1));
    }
  }

  // Success is never told, so a listener that heard nothing here would take such an end for one.
  void TellUnreadableCompletionResult() {
    constexpr Por::NameKey name = "CompletionResult";
    const ConstDataAccessor result = FindProperty(name);
    if (!result.IsValid() || Por::Util::FindUnitValue<Common::Error>(result.GetUnit()) != nullptr) {
      return;
    }
    try {
      listener_.OnCompletionResult(activity_.GetID(), result.GetUnit());
    } catch (const Common::Error& error) {
      TraceInterpretationFailure(name, error, QUARRIN_HERE);
    }
  }

  ActivityListener& listener_;
  Por::Construction::UnitFactory* const unitFactory_;
  const ListenMode mode_;
  Activity activity_;
  std::vector<WatchedProperty> watched_;
};

// Routes the reports and news of one subscription to a translator for each activity. The translators tell their events
// to the job, which so learns when it can forget an activity.
//
// The data store makes one call at a time, so nothing here needs a lock.
class ActivityListenJob final : public Async::JobComposition<ActivityListenJob>,
                                private Dml::SubscriptionReader,
                                private Dml::ReportReader,
                                private Async::ActionHandler,
                                private DelegatingActivityListener {
 public:
  ActivityListenJob(Dml::ReportQuery pattern, const std::shared_ptr<ActivityListener>& listener,
                    Dml::PostOffice* postOffice, Por::Construction::UnitFactory* unitFactory, ListenMode mode)
      : DelegatingActivityListener(listener),
        pattern_(std::move(pattern)),
        postOffice_(postOffice),
        unitFactory_(unitFactory),
        mode_(mode) {}

  void Start(Async::ActionHandler& handler) {
    finalHandler_ = &handler;
    InitializeSteps(*this);
    Dml::Actions::Subscribe subscribe(Dml::CallerLocation(QUARRIN_HERE), pattern_, *this, subscription_, postOffice_);
    PerformStep(subscribe, &ActivityListenJob::StartReadingNews);
  }

 private:
  using Translator = std::shared_ptr<Dml::SubscriptionReader>;

  void StartReadingNews() {
    Dml::Actions::ReadNewsCyclic readNews(*subscription_, *this);
    PerformStep(readNews);
  }

  using ReportReader::Read;
  using SubscriptionReader::Added;
  using SubscriptionReader::Changed;
  using SubscriptionReader::Removed;

  void Read(const Unit& object) override { Added(object); }

  void Added(const Unit& object) override {
    const Activity activity(Por::BaseObjectData(object, unitFactory_));
    if (activity.IsIDSet()) {
      CreateActivityEventTranslator(activity)->Added(object);
    }
  }

  void Changed(const Unit& key, const Unit& news) override { FindTranslator(key)->Changed(key, news); }
  void Removed(const Unit& key) override { FindTranslator(key)->Removed(key); }

  void OnCompleted(const Common::Guid& id) override {
    translators_.erase(id);
    DelegatingActivityListener::OnCompleted(id);
  }

  void Completed(const Common::Error& result) override {
    if (Async::IsUnexpectedFailure(result)) {
      Async::CallAndTraceExceptions([&] { OnListenFailed(result); });
    }
    finalHandler_->Completed(result);
  }

  // These two give a share of the translator, because it leaves the map in the middle of telling a completion.
  Translator CreateActivityEventTranslator(const Activity& activity) {
    ActivityListener& listener = *this;
    Translator translator = std::make_shared<ActivityEventTranslator>(listener, unitFactory_, mode_);
    translators_.insert_or_assign(activity.GetID(), translator);
    return translator;
  }

  Translator FindTranslator(const Unit& key) const {
    const auto found = translators_.find(GetUnitValue<Common::Guid>(key));
    return found != translators_.end() ? found->second : Dml::NullSubscriptionReader::GetShared();
  }

  const Dml::ReportQuery pattern_;
  Dml::PostOffice* const postOffice_;
  Por::Construction::UnitFactory* const unitFactory_;
  const ListenMode mode_;
  std::unique_ptr<Dml::Subscription> subscription_;
  std::map<Common::Guid, Translator> translators_;
  Async::ActionHandler* finalHandler_ = nullptr;
};

}  // namespace

std::unique_ptr<Async::Action> CreateActivityListenJobAction(const Dml::ReportQuery& pattern,
                                                             const std::shared_ptr<ActivityListener>& listener,
                                                             Dml::PostOffice* postOffice,
                                                             Por::Construction::UnitFactory* unitFactory,
                                                             ListenMode mode) {
  return std::make_unique<Async::PendingJobAction<ActivityListenJob>>(
      std::make_shared<ActivityListenJob>(pattern, listener, postOffice, unitFactory, mode));
}

}  // namespace Runtime
