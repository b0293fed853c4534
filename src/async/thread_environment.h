#pragma once

#include <memory>

#include "async/action.h"

namespace Async {

// The state that the host keeps for a thread. It is opaque to the module and may be used on any thread.
class ThreadEnvironment : public Common::NonCopyable {
 public:
  // Puts the calling thread into this environment, and takes it out again.
  virtual void Apply() = 0;
  virtual void Leave() = 0;

  // Puts the calling thread back into this environment, which was captured on it.
  virtual void Restore() = 0;
};

class ThreadEnvironmentManager : public Common::NonCopyable {
 public:
  virtual std::shared_ptr<ThreadEnvironment> CaptureEnvironment() = 0;
};

// Keeps the calling thread in `target` while it exists. With an empty target it does nothing.
class ThreadEnvironmentScope final : public Common::NonCopyable {
 public:
  ThreadEnvironmentScope(ThreadEnvironmentManager& manager, std::shared_ptr<ThreadEnvironment> target);
  ~ThreadEnvironmentScope() override;

 private:
  void Enter();
  void RestoreSaved();

  ThreadEnvironmentManager& manager_;
  const std::shared_ptr<ThreadEnvironment> target_;
  std::shared_ptr<ThreadEnvironment> saved_;
};

// Completes a borrowed target in the environment of the thread that made this handler, wherever the completion arrives.
// Without a service, or when the environment cannot be entered, the target is completed as it is.
class EnvironmentPreservingHandler final : public ActionHandler {
 public:
  explicit EnvironmentPreservingHandler(ActionHandler& target);

  void Completed(const Common::Error& result) override;

 private:
  ActionHandler& target_;
  ThreadEnvironmentManager* manager_ = nullptr;
  std::shared_ptr<ThreadEnvironment> captured_;
};

}  // namespace Async
