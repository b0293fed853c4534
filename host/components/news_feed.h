#pragma once

#include <list>
#include <memory>
#include <mutex>
#include <utility>

#include "clients/data_store/post_office.h"
#include "host/components/courier.h"

namespace Host {

// What has happened to one object of the data store.
struct ObjectEvent {
  using SharedUnit = std::shared_ptr<const Por::View::Unit>;

  SharedUnit key;
  SharedUnit before;  // Null for a new object.
  SharedUnit after;   // Null for a deleted one.
  SharedUnit diff;    // Given when both states are.
};

// The news of one subscription. Any thread may call it.
class NewsFeed : public std::enable_shared_from_this<NewsFeed> {
 public:
  NewsFeed(Dml::ReportQuery query, Courier& courier) : query_(std::move(query)), courier_(courier) {}

  // Queues the event if it concerns the subscription. It calls nobody, so events can be ordered under a lock.
  void Push(const ObjectEvent& event);

  // Hands what is queued to the reading that waits for it, if there is one.
  void Flush();

  // Waits until there is news, hands all of it over and completes. A reader that throws loses the rest of the batch.
  // Only one reading may wait at a time.
  std::shared_ptr<Async::Job> ReadNews(Dml::SubscriptionReader& reader, Async::ActionHandler& handler);

 private:
  class Reading;

  // Leaves out each state of the object that does not match.
  ObjectEvent AsSeenBySubscriber(ObjectEvent event) const;

  // False when the reading is not the one that waits.
  bool Withdraw(const Reading& reading);

  const Dml::ReportQuery query_;
  Courier& courier_;

  std::mutex mutex_;  // Guards the members below.
  std::list<ObjectEvent> events_;
  std::shared_ptr<Reading> waiting_;
};

}  // namespace Host
