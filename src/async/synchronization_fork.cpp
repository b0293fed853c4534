#include "async/synchronization_fork.h"

#include <utility>

#include "async/action_adaptor.h"
#include "async/guarded_call.h"
#include "async/service.h"
#include "common/diagnostics/trace.h"

namespace Async {
namespace {

constexpr int MetronomePeriod = 60;

// Owns forked work, and itself, until the service has completed it.
class ForkJob final : public ActionHandler {
 public:
  explicit ForkJob(std::unique_ptr<Work> work) : work_(std::move(work)) {}

  static void Run(const std::shared_ptr<ForkJob>& job, Service& service) {
    job->self_ = job;
    ActionRefAdaptor execute([&](ActionHandler& handler) { return service.Execute(*job->work_, handler); });
    job->control_.SafeRun(execute, *job, nullptr);
  }

  void Completed(const Common::Error& result) override {
    const auto self = std::move(self_);
    TraceFailure(Common::TraceLevels::Debug, result);
  }

 private:
  const std::unique_ptr<Work> work_;
  std::shared_ptr<ForkJob> self_;
  JobControl control_;
};

}  // namespace

bool SynchronizationFork::Synchronize(void* context) {
  if (!IsDetachmentNeeded(context)) {
    return false;
  }
  std::unique_ptr<Work> work = MakeDetachedWork();
  if (work && !ForkWork(work)) {
    TraceFailure(Common::TraceLevels::Debug, work->Execute());
  }
  return false;
}

bool SynchronizationFork::TrySynchronize() {
  return !AdmitRequest() || Synchronize(nullptr);
}

void SynchronizationFork::StartMetronome() {
  Service* const service = GetService();
  MetronomeSource* const source = service != nullptr ? service->GetMetronomeSource() : nullptr;
  if (Metronome* metronome = source != nullptr ? source->GetMetronome(MetronomePeriod) : nullptr) {
    Start(*metronome);
  }
}

bool SynchronizationFork::ForkWork(std::unique_ptr<Work>& work) {
  Service* const service = GetService();
  if (service == nullptr) {
    return false;
  }
  ForkJob::Run(std::make_shared<ForkJob>(std::move(work)), *service);
  return true;
}

}  // namespace Async
