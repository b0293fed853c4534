#pragma once

#include <memory>

#include "common/error/error.h"
#include "common/non_copyable.h"
#include "common/system/guid.h"
#include "por/model/fwd.h"

namespace Tol::History::Plain {
class Activity;
}  // namespace Tol::History::Plain

namespace Runtime {

// Hears what happens to activities. The events of one listen job come one at a time, on any thread, and their
// arguments are valid only during the call. Of one report or piece of news, the change of state is told last.
class ActivityListener : public Common::NonCopyable {
 public:
  // An activity was found or has appeared. The events for its present properties follow.
  virtual void OnActivity(const Tol::History::Plain::Activity& activity) = 0;

  // Not told when work resumes after an issue.
  virtual void OnStarted(const Common::Guid& id) = 0;

  // The last event of an activity: not even its removal is told afterwards.
  virtual void OnCompleted(const Common::Guid& id) = 0;

  virtual void OnProgress(const Common::Guid& id, const Por::View::Unit& progress) = 0;
  virtual void OnResult(const Common::Guid& id, const Por::View::Unit& result) = 0;

  // A listen job does not tell of success. The unit holds a failure or, right before OnCompleted(), may be of another
  // kind than an error.
  virtual void OnCompletionResult(const Common::Guid& id, const Por::View::Unit& result) = 0;

  // The activity has stopped at an issue; this is the last of those that it has escalated.
  virtual void OnIssue(const Common::Guid& id, const Por::View::Unit& issue) = 0;

  // `solutions` is an array that is not empty.
  virtual void OnEscalationSolution(const Common::Guid& id, const Por::View::Unit& solutions) = 0;

  // The listening has ended, and not because it was cancelled.
  virtual void OnListenFailed(const Common::Error& failure) = 0;

  virtual void OnRemoved(const Common::Guid& id) = 0;
};

// Ignores every event.
class NullActivityListener : public ActivityListener {
 public:
  void OnActivity(const Tol::History::Plain::Activity& /*activity*/) override {}
  void OnStarted(const Common::Guid& /*id*/) override {}
  void OnCompleted(const Common::Guid& /*id*/) override {}
  void OnProgress(const Common::Guid& /*id*/, const Por::View::Unit& /*progress*/) override {}
  void OnResult(const Common::Guid& /*id*/, const Por::View::Unit& /*result*/) override {}
  void OnCompletionResult(const Common::Guid& /*id*/, const Por::View::Unit& /*result*/) override {}
  void OnIssue(const Common::Guid& /*id*/, const Por::View::Unit& /*issue*/) override {}
  void OnEscalationSolution(const Common::Guid& /*id*/, const Por::View::Unit& /*solutions*/) override {}
  void OnListenFailed(const Common::Error& /*failure*/) override {}
  void OnRemoved(const Common::Guid& /*id*/) override {}
};

// Passes every event on to a target, which it borrows or shares. The target must not be null.
class DelegatingActivityListener : public ActivityListener {
 public:
  explicit DelegatingActivityListener(ActivityListener* target) : target_(target) {}
  explicit DelegatingActivityListener(const std::shared_ptr<ActivityListener>& target)
      : owner_(target), target_(target.get()) {}

  void OnActivity(const Tol::History::Plain::Activity& activity) override;
  void OnStarted(const Common::Guid& id) override;
  void OnCompleted(const Common::Guid& id) override;
  void OnProgress(const Common::Guid& id, const Por::View::Unit& progress) override;
  void OnResult(const Common::Guid& id, const Por::View::Unit& result) override;
  void OnCompletionResult(const Common::Guid& id, const Por::View::Unit& result) override;
  void OnIssue(const Common::Guid& id, const Por::View::Unit& issue) override;
  void OnEscalationSolution(const Common::Guid& id, const Por::View::Unit& solutions) override;
  void OnListenFailed(const Common::Error& failure) override;
  void OnRemoved(const Common::Guid& id) override;

 private:
  const std::shared_ptr<ActivityListener> owner_;
  ActivityListener* const target_;
};

}  // namespace Runtime
