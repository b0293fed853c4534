#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/api.h"

namespace Host {

// Has a thread for every task, so that tasks may block on one another: it reuses an idle thread or else starts one.
class QUARRIN_API ThreadPool {
 public:
  // Finishes the tasks that have been posted.
  ~ThreadPool();

  // `task` must not throw. When this throws, for want of memory or of a thread, the task will not run.
  void Post(std::function<void()> task);

 private:
  void Serve();

  std::mutex mutex_;  // Guards the members below.
  std::condition_variable wakeUp_;
  std::list<std::function<void()>> tasks_;
  std::vector<std::thread> threads_;
  std::size_t idleThreads_ = 0;  // Those that are not inside a task; never fewer than there are tasks.
  bool stopping_ = false;
};

}  // namespace Host
