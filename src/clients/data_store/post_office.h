#pragma once

#include <memory>

#include "async/action.h"
#include "clients/data_store/caller_location.h"
#include "clients/data_store/readers.h"
#include "records/report_query.h"

// The host's data store. Its operations follow the run contract of async/action.h.
namespace Dml {

// Destroying it ends the subscription; no reading may be under way then.
class Subscription : public Common::NonCopyable {
 public:
  // Hands one batch of news to the reader, which must outlive the run, and completes.
  virtual std::shared_ptr<Async::Job> ReadNews(SubscriptionReader& reader, Async::ActionHandler& handler) = 0;
};

// Runtime::ComponentId::PostOffice. The host copies what it keeps of the caller, the query and the reader's pointer.
class PostOffice : public Common::NonCopyable {
 public:
  // Reports the objects that match now. On success `subscription`, which must outlive the run, has the later changes.
  virtual std::shared_ptr<Async::Job> Subscribe(const CallerLocation& caller, const ReportQuery& query,
                                                const std::shared_ptr<ReportReader>& reader,
                                                std::unique_ptr<Subscription>& subscription,
                                                Async::ActionHandler& handler) = 0;

  // Hands every object that matches to the reader, and completes.
  virtual std::shared_ptr<Async::Job> Report(const CallerLocation& caller, const ReportQuery& query,
                                             const std::shared_ptr<ReportReader>& reader,
                                             Async::ActionHandler& handler) = 0;
};

// Runtime::ComponentId::ObjectRegistry. The module needs it to exist, but calls nothing of it.
class ObjectRegistry : public Common::NonCopyable {};

}  // namespace Dml
