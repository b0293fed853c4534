#include "clients/data_store/actions.h"

#include <utility>

#include "async/action_adaptor.h"
#include "async/cyclic_runner.h"
#include "async/life_cycle_completion.h"

namespace Dml::Actions {
namespace Detail {

ReadAction::ReadAction(CallerLocation caller, ReportQuery query, ReportReader& reader, PostOffice* postOffice)
    : caller_(std::move(caller)),
      query_(std::move(query)),
      postOffice_(postOffice),
      delegate_(std::make_shared<ReportReaderDelegate>(reader)) {}

std::shared_ptr<Async::Job> ReadAction::Perform(Async::ActionHandler& handler) {
  Async::ActionRefAdaptor request([this](Async::ActionHandler& requestHandler) { return SendRequest(requestHandler); });
  return Async::PerformKeepingAlive(request, handler, delegate_);
}

}  // namespace Detail

Report::Report(CallerLocation caller, ReportQuery query, ReportReader& reader, PostOffice* postOffice)
    : ReadAction(std::move(caller), std::move(query), reader, postOffice) {}

std::shared_ptr<Async::Job> Report::SendRequest(Async::ActionHandler& handler) {
  return postOffice_->Report(caller_, query_, delegate_, handler);
}

Subscribe::Subscribe(CallerLocation caller, ReportQuery query, ReportReader& reader,
                     std::unique_ptr<Subscription>& subscription, PostOffice* postOffice)
    : ReadAction(std::move(caller), std::move(query), reader, postOffice), subscription_(subscription) {}

std::shared_ptr<Async::Job> Subscribe::SendRequest(Async::ActionHandler& handler) {
  return postOffice_->Subscribe(caller_, query_, delegate_, subscription_, handler);
}

std::shared_ptr<Async::Job> ReadNews::Perform(Async::ActionHandler& handler) {
  return subscription_.ReadNews(reader_, handler);
}

std::shared_ptr<Async::Job> ReadNewsCyclic::Perform(Async::ActionHandler& handler) {
  return Async::RunCyclic(std::make_shared<ReadNews>(subscription_, reader_), handler);
}

}  // namespace Dml::Actions
