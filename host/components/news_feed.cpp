#include "host/components/news_feed.h"

#include "async/base_job.h"
#include "async/error.h"
#include "async/immediate_action.h"
#include "host/components/errors.h"
#include "host/components/object_match.h"

namespace Host {

class NewsFeed::Reading final : public Async::BaseJob {
 public:
  Reading(std::weak_ptr<NewsFeed> feed, Dml::SubscriptionReader& reader, Async::ActionHandler& handler)
      : feed_(std::move(feed)), reader_(reader), handler_(handler) {}

  void Cancel() override {
    if (const auto feed = feed_.lock(); feed != nullptr && feed->Withdraw(*this)) {
      handler_.Completed(Async::MakeCancelledError(QUARRIN_HERE));
    }
  }

  void Serve(std::list<ObjectEvent> events, Courier& courier) {
    courier.Deliver([events = std::move(events), &reader = reader_] { Tell(reader, events); }, handler_);
  }

 private:
  static void Tell(Dml::SubscriptionReader& reader, const std::list<ObjectEvent>& events) {
    for (const ObjectEvent& event : events) {
      if (event.before == nullptr) {
        reader.Added(*event.after);
      } else if (event.after == nullptr) {
        reader.Removed(*event.key);
      } else {
        reader.Changed(*event.key, *event.diff);
      }
    }
  }

  const std::weak_ptr<NewsFeed> feed_;
  Dml::SubscriptionReader& reader_;
  Async::ActionHandler& handler_;
};

void NewsFeed::Push(const ObjectEvent& event) {
  ObjectEvent seen = AsSeenBySubscriber(event);
  if (seen.before != nullptr || seen.after != nullptr) {
    const std::lock_guard lock(mutex_);
    events_.push_back(std::move(seen));
  }
}

void NewsFeed::Flush() {
  std::unique_lock lock(mutex_);
  if (waiting_ == nullptr || events_.empty()) {
    return;
  }
  const auto reading = std::move(waiting_);
  auto events = std::exchange(events_, {});
  lock.unlock();
  reading->Serve(std::move(events), courier_);
}

std::shared_ptr<Async::Job> NewsFeed::ReadNews(Dml::SubscriptionReader& reader, Async::ActionHandler& handler) {
  const auto reading = std::make_shared<Reading>(weak_from_this(), reader, handler);
  std::unique_lock lock(mutex_);
  if (waiting_ != nullptr) {
    lock.unlock();
    return Async::CompleteImmediately(handler,
                                      {Errors::NewsAlreadyBeingRead, "The news is already being read.", QUARRIN_HERE});
  }
  waiting_ = reading;
  // Once the lock is released, the reading may complete and its handler end the subscription.
  const auto self = shared_from_this();
  lock.unlock();
  Flush();
  return reading;
}

ObjectEvent NewsFeed::AsSeenBySubscriber(ObjectEvent event) const {
  for (ObjectEvent::SharedUnit* const state : {&event.before, &event.after}) {
    if (*state != nullptr && !MatchObject(**state, query_)) {
      state->reset();
    }
  }
  return event;
}

bool NewsFeed::Withdraw(const Reading& reading) {
  const std::lock_guard lock(mutex_);
  if (waiting_.get() != &reading) {
    return false;
  }
  waiting_.reset();
  return true;
}

}  // namespace Host
