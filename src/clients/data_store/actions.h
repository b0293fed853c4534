#pragma once

#include <memory>

#include "async/action.h"
#include "clients/data_store/post_office.h"

// The requests of the data store as actions. Errors reach the handler as the host makes them.
//
// An action may be destroyed as soon as Perform() has returned. What it borrows (reader, post office, subscription and
// its slot) must live until the run has completed.
namespace Dml::Actions {
namespace Detail {

class ReadAction : public virtual Async::Action {
 public:
  // The job keeps the delegate that the host was given alive.
  std::shared_ptr<Async::Job> Perform(Async::ActionHandler& handler) final;

 protected:
  ReadAction(CallerLocation caller, ReportQuery query, ReportReader& reader, PostOffice* postOffice);

  const CallerLocation caller_;
  const ReportQuery query_;
  PostOffice* const postOffice_;
  const std::shared_ptr<ReportReader> delegate_;

 private:
  virtual std::shared_ptr<Async::Job> SendRequest(Async::ActionHandler& handler) = 0;
};

}  // namespace Detail

// In both, the post office must not be null.
class Report final : public Detail::ReadAction {
 public:
  Report(CallerLocation caller, ReportQuery query, ReportReader& reader, PostOffice* postOffice);

 private:
  std::shared_ptr<Async::Job> SendRequest(Async::ActionHandler& handler) override;
};

class Subscribe final : public Detail::ReadAction {
 public:
  Subscribe(CallerLocation caller, ReportQuery query, ReportReader& reader, std::unique_ptr<Subscription>& subscription,
            PostOffice* postOffice);

 private:
  std::shared_ptr<Async::Job> SendRequest(Async::ActionHandler& handler) override;

  std::unique_ptr<Subscription>& subscription_;
};

// Reads one batch of news.
class ReadNews final : public Async::Action {
 public:
  ReadNews(Subscription& subscription, SubscriptionReader& reader) : subscription_(subscription), reader_(reader) {}

  std::shared_ptr<Async::Job> Perform(Async::ActionHandler& handler) override;

 private:
  Subscription& subscription_;
  SubscriptionReader& reader_;
};

// Reads batch after batch until one fails or the job is cancelled, so the run never ends with success.
class ReadNewsCyclic final : public Async::Action {
 public:
  ReadNewsCyclic(Subscription& subscription, SubscriptionReader& reader)
      : subscription_(subscription), reader_(reader) {}

  std::shared_ptr<Async::Job> Perform(Async::ActionHandler& handler) override;

 private:
  Subscription& subscription_;
  SubscriptionReader& reader_;
};

}  // namespace Dml::Actions
