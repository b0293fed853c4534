#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "clients/data_store/post_office.h"
#include "common/system/guid.h"
#include "host/components/courier.h"
#include "host/components/news_feed.h"

namespace Host {

// A data store in memory. It reports the objects that MatchObject selects, oldest first, and completes a request with
// whatever its reader throws. Any thread may call it, also from inside a reader or a handler.
//
// It must outlive its subscriptions, and must not be destroyed from inside one of its own deliveries.
class PostOffice final : public Dml::PostOffice {
 public:
  // Stores a copy and returns its key: the GUID in the property "ID", or else a new one. Keys need not be unique.
  //
  // These three send news. A subscription's malformed pattern shows as an error thrown from them.
  Common::Guid Add(const Por::View::Unit& object);

  // Both act on the oldest object with the key, and return whether there is one. `diff` is for Por::Util::Merge, whose
  // failure is thrown and changes nothing.
  bool Change(const Common::Guid& key, const Por::View::Unit& diff);
  bool Remove(const Common::Guid& key);

  // The keys of the objects that match, oldest first.
  std::vector<Common::Guid> FindKeys(const Dml::ReportQuery& query) const;

  // At first it is Delivery::Inline.
  void SetDelivery(Delivery delivery) { courier_.SetDelivery(delivery); }

  // Each makes its kind of request complete with `failure`, until that is success again.
  void FailReports(Common::Error failure);
  void RefuseSubscriptions(Common::Error failure);

  // While this is on, objects change without any subscription hearing of it.
  void DropNews(bool drop);

  // How often Report() has been called.
  std::size_t GetReportCount() const;

  std::shared_ptr<Async::Job> Subscribe(const Dml::CallerLocation& caller, const Dml::ReportQuery& query,
                                        const std::shared_ptr<Dml::ReportReader>& reader,
                                        std::unique_ptr<Dml::Subscription>& subscription,
                                        Async::ActionHandler& handler) override;
  std::shared_ptr<Async::Job> Report(const Dml::CallerLocation& caller, const Dml::ReportQuery& query,
                                     const std::shared_ptr<Dml::ReportReader>& reader,
                                     Async::ActionHandler& handler) override;

 private:
  class ReportJob;

  // The unit is never changed, so reports and news share it.
  struct Object {
    Common::Guid key;
    ObjectEvent::SharedUnit unit;
  };

  std::shared_ptr<Async::Job> Start(const std::shared_ptr<ReportJob>& job, Async::ActionHandler& handler);

  // These two are called with the lock held. Publish releases it before any news is delivered.
  std::vector<Object>::iterator FindObject(const Common::Guid& key);
  void Publish(std::unique_lock<std::mutex> lock, const ObjectEvent& event);

  mutable std::mutex mutex_;  // Guards the members up to the courier.
  std::vector<Object> objects_;
  std::vector<std::weak_ptr<NewsFeed>> feeds_;
  Common::Error reportFailure_;
  Common::Error subscriptionFailure_;
  bool dropNews_ = false;
  std::size_t reportCount_ = 0;

  Courier courier_;  // Last, so that its deliveries end before anything that they use.
};

}  // namespace Host
