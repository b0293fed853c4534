#include "host/components/post_office.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "async/base_job.h"
#include "async/error.h"
#include "host/components/object_match.h"
#include "por/access/const_data_accessor.h"
#include "por/access/copy_unit.h"
#include "por/memory/in_memory_unit_factory.h"
#include "por/model/typed_value.h"
#include "por/modify/merge.h"

namespace Host {
namespace {

Por::Construction::UnitFactory& Factory() {
  return *Por::GetInMemoryUnitFactory();
}

Common::Guid MakeKey(const Por::View::Unit& object) {
  const Por::ConstDataAccessor id = Por::ConstDataAccessor(&object)["ID"];
  if (const Common::Guid* const key = id.IsValid() ? Por::Util::FindUnitValue<Common::Guid>(id.GetUnit()) : nullptr) {
    return *key;
  }
  Common::Guid key;
  Common::CreateGuid(key);
  return key;
}

class Subscription final : public Dml::Subscription {
 public:
  explicit Subscription(std::shared_ptr<NewsFeed> feed) : feed_(std::move(feed)) {}

  std::shared_ptr<Async::Job> ReadNews(Dml::SubscriptionReader& reader, Async::ActionHandler& handler) override {
    return feed_->ReadNews(reader, handler);
  }

 private:
  const std::shared_ptr<NewsFeed> feed_;
};

}  // namespace

// Reports the objects as they were when the request came.
class PostOffice::ReportJob final : public Async::BaseJob {
 public:
  ReportJob(std::vector<Object> objects, Dml::ReportQuery query, std::shared_ptr<Dml::ReportReader> reader,
            Common::Error failure)
      : objects_(std::move(objects)),
        query_(std::move(query)),
        reader_(std::move(reader)),
        failure_(std::move(failure)) {}

  void Cancel() override { cancelled_ = true; }

  void Run() const {
    Common::ThrowIfFailed(failure_);
    for (const Object& object : objects_) {
      if (cancelled_) {
        throw Async::MakeCancelledError(QUARRIN_HERE);
      }
      if (MatchObject(*object.unit, query_)) {
        reader_->Read(*object.unit);
      }
    }
  }

 private:
  const std::vector<Object> objects_;
  const Dml::ReportQuery query_;
  const std::shared_ptr<Dml::ReportReader> reader_;
  const Common::Error failure_;
  std::atomic<bool> cancelled_ = false;
};

Common::Guid PostOffice::Add(const Por::View::Unit& object) {
  const Common::Guid key = MakeKey(object);
  const ObjectEvent event{Factory().CreateGuid(key), nullptr, Por::Util::CopyUnit(object, Factory()), nullptr};
  std::unique_lock lock(mutex_);
  objects_.push_back({key, event.after});
  Publish(std::move(lock), event);
  return key;
}

bool PostOffice::Change(const Common::Guid& key, const Por::View::Unit& diff) {
  std::unique_lock lock(mutex_);
  const auto object = FindObject(key);
  if (object == objects_.end()) {
    return false;
  }
  const ObjectEvent event{Factory().CreateGuid(key), object->unit, Por::Util::Merge(*object->unit, diff, Factory()),
                          Por::Util::CopyUnit(diff, Factory())};
  object->unit = event.after;
  Publish(std::move(lock), event);
  return true;
}

bool PostOffice::Remove(const Common::Guid& key) {
  std::unique_lock lock(mutex_);
  const auto object = FindObject(key);
  if (object == objects_.end()) {
    return false;
  }
  const ObjectEvent event{Factory().CreateGuid(key), object->unit, nullptr, nullptr};
  objects_.erase(object);
  Publish(std::move(lock), event);
  return true;
}

std::vector<Common::Guid> PostOffice::FindKeys(const Dml::ReportQuery& query) const {
  const std::lock_guard lock(mutex_);
  std::vector<Common::Guid> keys;
  for (const Object& object : objects_) {
    if (MatchObject(*object.unit, query)) {
      keys.push_back(object.key);
    }
  }
  return keys;
}

void PostOffice::FailReports(Common::Error failure) {
  const std::lock_guard lock(mutex_);
  reportFailure_ = std::move(failure);
}

void PostOffice::RefuseSubscriptions(Common::Error failure) {
  const std::lock_guard lock(mutex_);
  subscriptionFailure_ = std::move(failure);
}

void PostOffice::DropNews(bool drop) {
  const std::lock_guard lock(mutex_);
  dropNews_ = drop;
}

std::size_t PostOffice::GetReportCount() const {
  const std::lock_guard lock(mutex_);
  return reportCount_;
}

std::shared_ptr<Async::Job> PostOffice::Subscribe(const Dml::CallerLocation& /*caller*/, const Dml::ReportQuery& query,
                                                  const std::shared_ptr<Dml::ReportReader>& reader,
                                                  std::unique_ptr<Dml::Subscription>& subscription,
                                                  Async::ActionHandler& handler) {
  const auto feed = std::make_shared<NewsFeed>(query, courier_);
  // One hold of the lock, so that each change is either in the first report or in the news.
  std::unique_lock lock(mutex_);
  const auto job = std::make_shared<ReportJob>(objects_, query, reader, subscriptionFailure_);
  if (subscriptionFailure_.IsSuccess()) {
    feeds_.push_back(feed);
    subscription = std::make_unique<Subscription>(feed);
  }
  lock.unlock();
  return Start(job, handler);
}

std::shared_ptr<Async::Job> PostOffice::Report(const Dml::CallerLocation& /*caller*/, const Dml::ReportQuery& query,
                                               const std::shared_ptr<Dml::ReportReader>& reader,
                                               Async::ActionHandler& handler) {
  std::unique_lock lock(mutex_);
  ++reportCount_;
  const auto job = std::make_shared<ReportJob>(objects_, query, reader, reportFailure_);
  lock.unlock();
  return Start(job, handler);
}

std::shared_ptr<Async::Job> PostOffice::Start(const std::shared_ptr<ReportJob>& job, Async::ActionHandler& handler) {
  const bool completed = courier_.Deliver([job] { job->Run(); }, handler);
  return completed ? nullptr : job;
}

std::vector<PostOffice::Object>::iterator PostOffice::FindObject(const Common::Guid& key) {
  return std::find_if(objects_.begin(), objects_.end(), [&](const Object& object) { return object.key == key; });
}

void PostOffice::Publish(std::unique_lock<std::mutex> lock, const ObjectEvent& event) {
  if (dropNews_) {
    return;
  }
  std::erase_if(feeds_, [](const std::weak_ptr<NewsFeed>& feed) { return feed.expired(); });
  std::vector<std::shared_ptr<NewsFeed>> feeds;
  for (const auto& weakFeed : feeds_) {
    if (auto feed = weakFeed.lock()) {
      feed->Push(event);
      feeds.push_back(std::move(feed));
    }
  }
  lock.unlock();
  for (const auto& feed : feeds) {
    feed->Flush();
  }
}

}  // namespace Host
