#include "clients/activity/activity_listen_job.h"

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "async/error.h"
#include "async/errors.h"
#include "host/components/post_office.h"
#include "por/model/errors.h"
#include "records/activity/history.h"
#include "tests/clients/activity/activities.h"
#include "tests/support/async_fixtures.h"
#include "tests/support/trace_recorder.h"

namespace Runtime {
namespace {

using namespace Testing;
using Por::View::Unit;
using Events = std::vector<std::string>;

// Notes each event as a text, which names the activity unless that is the usual one.
class RecordingListener final : public ActivityListener {
 public:
  void OnActivity(const Tol::History::Plain::Activity& activity) override { Note(activity.GetID(), "Activity"); }
  void OnStarted(const Common::Guid& id) override { Note(id, "Started"); }
  void OnCompleted(const Common::Guid& id) override { Note(id, "Completed"); }
  void OnProgress(const Common::Guid& id, const Unit& unit) override { Note(id, "Progress " + Show(unit)); }
  void OnResult(const Common::Guid& id, const Unit& unit) override { Note(id, "Result " + Show(unit)); }
  void OnCompletionResult(const Common::Guid& id, const Unit& unit) override { Note(id, "End " + Show(unit)); }
  void OnIssue(const Common::Guid& id, const Unit& unit) override { Note(id, "Issue " + Show(unit)); }
  void OnEscalationSolution(const Common::Guid& id, const Unit& unit) override { Note(id, "Solution " + Show(unit)); }
  void OnListenFailed(const Common::Error& failure) override { Note(ActivityId, "Failed " + Hex(failure.GetCode())); }
  void OnRemoved(const Common::Guid& id) override { Note(id, "Removed"); }

  Events Take() { return std::exchange(events_, {}); }

  bool throwing = false;

 private:
  static std::string Hex(Common::ErrorCode code) { return (testing::Message() << std::hex << code).GetString(); }

  void Note(const Common::Guid& id, const std::string& event) {
    events_.push_back(id == ActivityId ? event : event + " of " + Common::GuidToString(id));
    if (throwing) {
      throw Failure(0x77);
    }
  }

  Events events_;
};

// A listen job over all objects of a data store that delivers inline.
struct Listening {
  explicit Listening(ListenMode mode = ListenModes::All)
      : action(CreateActivityListenJobAction({}, listener, &store, &Factory(), mode)) {}

  ~Listening() {
    if (job != nullptr) {
      job->Cancel();
    }
  }

  // Each gives the events that it causes.
  Events Start() {
    job = action->Perform(handler);
    return listener->Take();
  }

  Events Add(const Por::UnitPtr& object) {
    store.Add(*object);
    return listener->Take();
  }

  Events Change(const std::string& properties, const Common::Guid& id = ActivityId) {
    EXPECT_TRUE(store.Change(id, *MakeNews(properties)));
    return listener->Take();
  }

  Events Remove() {
    EXPECT_TRUE(store.Remove(ActivityId));
    return listener->Take();
  }

  Host::PostOffice store;
  RecordingHandler handler;
  std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
  std::unique_ptr<Async::Action> action;
  std::shared_ptr<Async::Job> job;
};

const std::string Quiet =
    "Progress: 0, EscalationSolution: [], EscalatedIssue: [], Result: nil, CompletionResult: error(), State: 0";

TEST(ActivityListenJob, TheModeSelectsTheEventsAndTheStateComesLast) {
  struct Case {
    ListenMode mode;
    Events first, issue, end;
  };
  const Case cases[] = {
      {0, {"Activity"}, {}, {}},
      {1, {"Activity", "Result nil", "Started"}, {}, {"Result 7", "End error(0x10)", "Completed"}},
      {2, {"Activity"}, {}, {"Solution ['skip']"}},
      {3,
       {"Activity", "Result nil", "Started"},
       {"Issue 'c'"},
       {"Solution ['skip']", "Result 7", "End error(0x10)", "Completed"}},
      {4, {"Activity", "Progress 0"}, {"Progress 50"}, {"Progress 99"}},
      {7,
       {"Activity", "Progress 0", "Result nil", "Started"},
       {"Progress 50", "Issue 'c'"},
       {"Progress 99", "Solution ['skip']", "Result 7", "End error(0x10)", "Completed"}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.mode);
    Listening listening(row.mode);
    listening.Add(MakeActivity(
        "State: 1, CompletionResult: error(), Result: nil, EscalationSolution: [], EscalatedIssue: nil, Progress: 0"));
    EXPECT_EQ(listening.Start(), row.first);
    EXPECT_EQ(listening.Change("State: 2, EscalatedIssue: ['a', 'b', 'c'], Progress: 50"), row.issue);
    EXPECT_EQ(listening.Change("State: 5, CompletionResult: error(0x10), Result: 7, "
                               "EscalationSolution: ['skip'<Added>], Progress: 99"),
              row.end);
  }
}

TEST(ActivityListenJob, NewsTellsOnlyWhatHasChangedAndMatters) {
  Listening listening;
  listening.Start();
  listening.Add(MakeActivity(Quiet));
  const std::pair<const char*, Events> story[] = {
      {"State: 1", {"Started"}},
      {"State: 1, Progress: 0, Name: 'n'<Added>", {}},
      {"Progress: 0<StateDeclaration, Paused>", {"Progress 0<Paused>"}},
      {"CompletionResult: error()<StateDeclaration, Other>", {}},
      {"State: 2", {}},
      {"State: 1", {}},
      {"State: 2, EscalatedIssue: ['unset']<StateDeclaration, Nil>", {}},
      {"State: 3", {}},
      {"State: 1", {"Started"}},
      {"State: 2, EscalatedIssue: 'no array'<StateDeclaration>", {}},
      {"EscalationSolution: 'no array'", {}},
      {"Result: nil<Removed>", {}},
  };
  const TraceRecorder trace;
  for (const auto& [news, events] : story) {
    EXPECT_EQ(listening.Change(news), events) << news;
  }
  EXPECT_THAT(trace.Records(), testing::IsEmpty());
  EXPECT_EQ(listening.Remove(), Events{"Removed"});
}

TEST(ActivityListenJob, APropertyThatFirstAppearsInNewsIsTold) {
  Listening listening;
  listening.Start();
  EXPECT_EQ(listening.Add(MakeActivity("Name: 'bare'")), Events{"Activity"});
  EXPECT_EQ(listening.Change("State: 1<Added>, CompletionResult: error(0x10)<Added>"),
            (Events{"End error(0x10)", "Started"}));
}

TEST(ActivityListenJob, ACompletionResultOfAnotherKindIsToldBeforeTheCompletion) {
  Listening listening(ListenModes::State);
  listening.Start();
  listening.Add(MakeActivity(Quiet));
  EXPECT_EQ(listening.Change("CompletionResult: 'odd'"), Events{});
  EXPECT_EQ(listening.Change("State: 5"), (Events{"End 'odd'", "Completed"}));
}

TEST(ActivityListenJob, WhatCannotBeInterpretedIsTracedAndTheRestGoesOn) {
  Listening listening(ListenModes::State);
  listening.Start();
  const TraceRecorder trace;
  EXPECT_EQ(listening.Add(MakeActivity("Result: 1, State: 1")), (Events{"Activity", "Result 1", "Started"}));
  listening.listener->throwing = true;
  EXPECT_EQ(listening.Change("Result: 2, CompletionResult: 'odd'<Added>, State: 5"),
            (Events{"Result 2", "End 'odd'", "Completed"}));
  EXPECT_EQ(listening.handler.Count(), 0U);

  std::vector<Common::Error> errors;
  for (const TraceRecorder::Record& record : trace.Records()) {
    if (record.error.GetCode() == 0x17E0001) {
      EXPECT_EQ(record.level, 4);
      errors.push_back(record.error);
    }
  }
  ASSERT_EQ(errors.size(), 5U);
  EXPECT_EQ(CodesOf(errors[0]), (Codes{0x17E0001, 0xFA0020}));
  EXPECT_EQ(errors[0].GetMessage(), u"[ActivityEventTranslator] Failed to interpret property 'CompletionResult'");
  EXPECT_STREQ(errors[0].GetLocation().function, "InterpertProperty");
  EXPECT_EQ(CodesOf(errors[1]), (Codes{0x17E0001, 0x77}));
  EXPECT_STREQ(errors[1].GetLocation().function, "InterpretProperty");
  EXPECT_EQ(CodesOf(errors[2]), (Codes{0x17E0001, Por::Errors::TypeMismatch}));
}

TEST(ActivityListenJob, FollowsEachActivityUntilItCompletes) {
  Listening listening(ListenModes::State);
  listening.Add(MakeActivity("State: 0"));
  const Common::Guid other = listening.store.Add(*MakeActivity("State: 2", OtherIdText));
  listening.Add(MakeUnit("{State: 1}"));
  listening.Add(MakeUnit("{ID: guid(AABBCCDD-0000-0000-0000-000000000003)<Nil>, State: 1}"));
  EXPECT_EQ(listening.Start(), (Events{"Activity", "Activity of " + OtherIdText}));

  EXPECT_EQ(listening.Change("State: 1", other), Events{});
  EXPECT_EQ(listening.Change("State: 5"), Events{"Completed"});
  EXPECT_EQ(listening.Change("State: 1"), Events{});
  EXPECT_EQ(listening.Remove(), Events{});
  EXPECT_EQ(listening.Change("State: 5", other), Events{"Completed of " + OtherIdText});
}

TEST(ActivityListenJob, ASecondObjectWithTheSameIdReplacesTheKnownState) {
  Listening listening(ListenModes::Progress);
  listening.Start();
  listening.Add(MakeActivity("Progress: {a: 1}"));
  EXPECT_EQ(listening.Add(MakeActivity("Progress: {b: 2}")), (Events{"Activity", "Progress {b: 2}"}));
  EXPECT_EQ(listening.Change("Progress: {b: 3}"), Events{"Progress {b: 3}"});
}

TEST(ActivityListenJob, ARefusalIsToldUnlessItIsAQuietEnd) {
  const std::pair<Common::Error, Events> cases[] = {
      {Failure(0x10), {"Failed 10"}},
      {Failure(0x10).WithCause(Failure(0xF90002)), {}},
      {Failure(0xF9000A), {}},
      {Failure(0xF90017), {}},
  };
  for (const auto& [refusal, events] : cases) {
    Listening listening;
    // A listener that throws must not cost the handler its completion.
    listening.listener->throwing = true;
    listening.store.RefuseSubscriptions(refusal);
    EXPECT_EQ(listening.Start(), events);
    EXPECT_EQ(CodesOf(listening.handler.Result()), CodesOf(refusal));
  }
}

TEST(ActivityListenJob, AListenerThatThrowsDoesNotEndTheJob) {
  Listening listening(ListenModes::Progress);
  listening.Start();
  listening.listener->throwing = true;
  EXPECT_EQ(listening.Add(MakeActivity(Quiet)), (Events{"Activity", "Progress 0"}));
  EXPECT_EQ(listening.Remove(), Events{"Removed"});
  EXPECT_EQ(listening.handler.Count(), 0U);
}

TEST(ActivityListenJob, NewsThatDoesNotFitTheKnownStateEndsTheJob) {
  Listening listening;
  listening.Start();
  listening.Add(MakeActivity(Quiet));
  listening.store.DropNews(true);
  listening.Change("Result: 1");
  listening.store.DropNews(false);
  EXPECT_EQ(listening.Change("Result: 0<IncrementState: 1>"), Events{"Failed fa000c"});
  EXPECT_EQ(listening.handler.Result().GetCode(), 0xFA000CU);
  EXPECT_EQ(listening.Change("State: 5"), Events{});
}

TEST(ActivityListenJob, RunsOnceAndKeepsItsListenerUntilItIsCancelled) {
  Listening listening;
  listening.Start();
  EXPECT_EQ(PerformAndAwait(*listening.action).GetCode(), Async::Errors::PendingJobEmpty);

  const std::weak_ptr<RecordingListener> listener = std::exchange(listening.listener, nullptr);
  const std::weak_ptr<Async::Job> job = std::exchange(listening.job, nullptr);
  listening.store.Add(*MakeActivity("Name: 'bare'"));
  ASSERT_FALSE(listener.expired());
  EXPECT_EQ(listener.lock()->Take(), Events{"Activity"});

  listening.job = job.lock();
  listening.job->Cancel();
  EXPECT_TRUE(Async::IsCancelled(listening.handler.Result()));
  EXPECT_EQ(listener.lock()->Take(), Events{});
  listening.job.reset();
  EXPECT_TRUE(listener.expired());
}

}  // namespace
}  // namespace Runtime
