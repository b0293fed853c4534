#pragma once

#include <memory>

#include "async/action.h"
#include "async/work.h"

namespace Async {

class MetronomeSource;
class SynchronizationCallbackStorage;
class ThreadEnvironmentManager;

// The host's executor, on whose threads all of the module's background work runs. It and what its getters return are
// borrowed, and may be used from any thread.
class Service : public Common::NonCopyable {
 public:
  // Executes `work` once on a thread of the service, even if it has been cancelled by then, and completes `handler`
  // with its result. The job passes a cancel on to the work. The work must stay alive until the completion.
  virtual std::shared_ptr<Job> Execute(Work& work, ActionHandler& handler) = 0;

  // The same, but the service shares the work until the handler has returned.
  virtual std::shared_ptr<Job> Execute(std::shared_ptr<Work> work, ActionHandler& handler) = 0;

  virtual SynchronizationCallbackStorage* GetSynchronizationCallbackStorage() = 0;
  virtual MetronomeSource* GetMetronomeSource() = 0;
  virtual ThreadEnvironmentManager* GetThreadEnvironmentManager() = 0;
};

// Null when the host has no service.
Service* GetService();

}  // namespace Async
