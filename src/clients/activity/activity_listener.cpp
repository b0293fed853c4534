#include "clients/activity/activity_listener.h"

namespace Runtime {

void DelegatingActivityListener::OnActivity(const Tol::History::Plain::Activity& activity) {
  target_->OnActivity(activity);
}

void DelegatingActivityListener::OnStarted(const Common::Guid& id) {
  target_->OnStarted(id);
}

void DelegatingActivityListener::OnCompleted(const Common::Guid& id) {
  target_->OnCompleted(id);
}

void DelegatingActivityListener::OnProgress(const Common::Guid& id, const Por::View::Unit& progress) {
  target_->OnProgress(id, progress);
}

void DelegatingActivityListener::OnResult(const Common::Guid& id, const Por::View::Unit& result) {
  target_->OnResult(id, result);
}

void DelegatingActivityListener::OnCompletionResult(const Common::Guid& id, const Por::View::Unit& result) {
  target_->OnCompletionResult(id, result);
}

void DelegatingActivityListener::OnIssue(const Common::Guid& id, const Por::View::Unit& issue) {
  target_->OnIssue(id, issue);
}

void DelegatingActivityListener::OnEscalationSolution(const Common::Guid& id, const Por::View::Unit& solutions) {
  target_->OnEscalationSolution(id, solutions);
}

void DelegatingActivityListener::OnListenFailed(const Common::Error& failure) {
  target_->OnListenFailed(failure);
}

void DelegatingActivityListener::OnRemoved(const Common::Guid& id) {
  target_->OnRemoved(id);
}

}  // namespace Runtime
