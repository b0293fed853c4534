#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "async/action.h"
#include "async/job_control.h"
#include "host/platform/async_service.h"
#include "host/platform/thread_pool.h"

namespace Host {

enum class Delivery {
  Inline,       // Within the call that asks for it or causes it.
  OtherThread,  // On a thread of the post office's own, whether or not the host has an asynchronous service.
};

// Calls the readers and handlers of a post office. Its destructor waits for the deliveries that are under way.
class Courier {
 public:
  void SetDelivery(Delivery delivery) { delivery_ = delivery; }

  // Calls `deliver`, which must be copyable, exactly once, and completes the handler with what that throws, or else
  // with success. Returns true when both have happened already. What `deliver` holds is let go before the handler is
  // completed: it may belong to the module, which the host may unload as soon as its last request has ended. That
  // waits, through DrainAsyncService(), until the delivery has left the handler, which runs the module's code.
  template <typename Function>
  bool Deliver(Function deliver, Async::ActionHandler& handler) {
    auto task = [deliver = std::optional(std::move(deliver)), &handler,
                 call = std::shared_ptr<RunCounter>(CountModuleCall())]() mutable {
      const Common::Error result = ResultOf(*deliver);
      deliver.reset();
      Async::SafeFinishRun(handler, result);
    };
    if (delivery_ == Delivery::OtherThread && TryPost(task)) {
      return false;
    }
    task();
    return true;
  }

 private:
  template <typename Function>
  static Common::Error ResultOf(const Function& function) {
    try {
      function();
    } catch (...) {
      return DescribeCaughtException();
    }
    return Common::Success;
  }

  // False when there is no memory or no thread for the task.
  template <typename Task>
  bool TryPost(const Task& task) {
    try {
      threads_.Post(task);
    } catch (const std::exception&) {
      return false;
    }
    return true;
  }

  static Common::Error DescribeCaughtException();

  std::atomic<Delivery> delivery_ = Delivery::Inline;
  ThreadPool threads_;
};

}  // namespace Host
