#pragma once

#include <functional>
#include <memory>

#include "host/components/post_office.h"

namespace Testing {

// Passes requests on to a data store, and lets a test act at the moments when a blocked caller makes them.
struct WatchedPostOffice final : Dml::PostOffice {
  explicit WatchedPostOffice(Host::PostOffice& store) : target(store) {}

  std::shared_ptr<Async::Job> Subscribe(const Dml::CallerLocation& caller, const Dml::ReportQuery& query,
                                        const std::shared_ptr<Dml::ReportReader>& reader,
                                        std::unique_ptr<Dml::Subscription>& subscription,
                                        Async::ActionHandler& handler) override {
    subscribedTo = query;
    auto job = target.Subscribe(caller, Forwarded(query), reader, subscription, handler);
    afterSubscribe();
    return job;
  }

  std::shared_ptr<Async::Job> Report(const Dml::CallerLocation& caller, const Dml::ReportQuery& query,
                                     const std::shared_ptr<Dml::ReportReader>& reader,
                                     Async::ActionHandler& handler) override {
    beforeReport(++reportCount);
    return target.Report(caller, Forwarded(query), reader, handler);
  }

  Dml::ReportQuery Forwarded(const Dml::ReportQuery& query) const {
    return ignorePatterns ? Dml::ReportQuery() : query;
  }

  Host::PostOffice& target;
  std::function<void()> afterSubscribe = [] {};
  std::function<void(int number)> beforeReport = [](int /*number*/) {};  // They count from 1.
  bool ignorePatterns = false;

  Dml::ReportQuery subscribedTo;
  int reportCount = 0;
};

}  // namespace Testing
