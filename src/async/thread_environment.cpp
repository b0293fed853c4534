#include "async/thread_environment.h"

#include <optional>
#include <utility>

#include "async/guarded_call.h"
#include "async/immediate_action.h"
#include "async/service.h"

namespace Async {

ThreadEnvironmentScope::ThreadEnvironmentScope(ThreadEnvironmentManager& manager,
                                               std::shared_ptr<ThreadEnvironment> target)
    : manager_(manager), target_(std::move(target)) {
  if (target_) {
    Enter();
  }
}

ThreadEnvironmentScope::~ThreadEnvironmentScope() {
  if (target_) {
    CallAndTraceExceptions([this] { target_->Leave(); });
    RestoreSaved();
  }
}

void ThreadEnvironmentScope::Enter() {
  saved_ = manager_.CaptureEnvironment();
  try {
    target_->Apply();
  } catch (...) {
    RestoreSaved();
    throw;
  }
}

void ThreadEnvironmentScope::RestoreSaved() {
  if (saved_) {
    CallAndTraceExceptions([this] { saved_->Restore(); });
  }
}

EnvironmentPreservingHandler::EnvironmentPreservingHandler(ActionHandler& target) : target_(target) {
  if (Service* service = GetService()) {
    manager_ = service->GetThreadEnvironmentManager();
  }
  if (manager_ != nullptr) {
    captured_ = manager_->CaptureEnvironment();
  }
}

void EnvironmentPreservingHandler::Completed(const Common::Error& result) {
  std::optional<ThreadEnvironmentScope> scope;
  if (manager_ != nullptr) {
    CallAndTraceExceptions([&] { scope.emplace(*manager_, captured_); });
  }
  CompleteImmediately(target_, result);
}

}  // namespace Async
