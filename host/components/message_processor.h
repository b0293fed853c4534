#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "clients/activity/message_processor.h"
#include "host/components/post_office.h"
#include "host/platform/thread_pool.h"

namespace Host {

// Knows one command, that which stores the agent's configuration. Send() adds an activity to the data store and
// returns; another thread then starts the activity, replaces the stored configuration and completes the activity, each
// by a change that subscribers hear of. Any thread may call it.
//
// Its destructor waits for the commands that are under way. Those that are held never run.
class MessageProcessor final : public Tol::MessageProcessor {
 public:
  explicit MessageProcessor(PostOffice& postOffice) : postOffice_(postOffice) {}

  // Each holds for the commands that are sent until it is given success again. The first makes Send() return `failure`;
  // the second makes the activity end with it, having stored nothing.
  void RefuseCommands(Common::Error failure);
  void FailActivities(Common::Error failure);

  // Between the two, activities are added but not started. ReleaseCommands() runs them on the calling thread.
  void HoldCommands();
  void ReleaseCommands();

  Common::Error Send(const Request& request, Common::Guid& activityId) override;

  // Succeeds for an activity that is in the data store.
  Common::Error RequestActivity(const ActivityRequest& request) override;

 private:
  void Schedule(std::function<void()> command);
  void RunActivity(const Common::Guid& id, const Request& request, const Common::Error& failure);
  void StoreConfiguration(const Request& request);

  PostOffice& postOffice_;

  std::mutex mutex_;  // Guards the members up to the threads.
  Common::Error refusal_;
  Common::Error activityFailure_;
  bool holding_ = false;
  std::vector<std::function<void()>> held_;

  ThreadPool threads_;  // Last, so that its commands end before anything that they use.
};

}  // namespace Host
