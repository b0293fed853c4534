#include "tests/support/async_services.h"

#include <utility>

#include <gtest/gtest.h>

#include "async/base_job.h"

namespace Testing {
namespace {

class ManualWorkJob final : public Async::BaseJob {
 public:
  explicit ManualWorkJob(const std::shared_ptr<Async::Work>& work) : work_(work) {}

  void Cancel() override {
    if (const auto work = work_.lock()) {
      work->Cancel();
    }
  }

 private:
  const std::weak_ptr<Async::Work> work_;
};

}  // namespace

ScopedAsyncService::ScopedAsyncService(Async::Service* service) : previous_(Host::ReplaceAsyncService(service)) {}

ScopedAsyncService::~ScopedAsyncService() {
  Host::ReplaceAsyncService(previous_);
}

ManualService::~ManualService() {
  EXPECT_EQ(PendingCount(), 0U) << "The test has left work undone.";
}

bool ManualService::RunOne() {
  std::unique_lock lock(mutex_);
  if (pending_.empty()) {
    return false;
  }
  const std::function<void()> run = std::move(pending_.front());
  pending_.pop_front();
  lock.unlock();
  run();
  return true;
}

std::size_t ManualService::RunAll() {
  std::size_t count = 0;
  while (RunOne()) {
    ++count;
  }
  return count;
}

std::size_t ManualService::PendingCount() const {
  const std::lock_guard lock(mutex_);
  return pending_.size();
}

std::shared_ptr<Async::Job> ManualService::Execute(Async::Work& work, Async::ActionHandler& handler) {
  return Execute(std::shared_ptr<Async::Work>(&work, [](Async::Work* /*borrowed*/) {}), handler);
}

std::shared_ptr<Async::Job> ManualService::Execute(std::shared_ptr<Async::Work> work, Async::ActionHandler& handler) {
  auto job = std::make_shared<ManualWorkJob>(work);
  const std::lock_guard lock(mutex_);
  pending_.emplace_back([work = std::move(work), &handler] { handler.Completed(work->Execute()); });
  return job;
}

}  // namespace Testing
