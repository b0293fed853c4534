/*
 * Runs works as jobs on a thread pool, and hands out the service that does so or another put in
 * its place. Execute wraps a work in a WorkJob, opens a run for it and posts it; a pool thread
 * then executes the work, takes it out of the job and reports the result to the handler. Jobs,
 * metronomes and counted module calls share one RunCounter, on which draining waits.
 */
#include "host/platform/async_service.h"

#include <atomic>
#include <map>
#include <mutex>
#include <utility>

#include "async/base_job.h"
#include "async/guarded_call.h"
#include "async/job_control.h"
#include "async/service.h"
#include "async/synchronization_callback.h"
#include "common/sync/mutex.h"
#include "host/platform/run_counter.h"
#include "host/platform/thread_environment.h"
#include "host/platform/thread_pool.h"
#include "host/platform/timer_metronome.h"

namespace Host {
namespace {

class WorkJob final : public Async::BaseJob {
 public:
  WorkJob(std::shared_ptr<Async::Work> work, Async::ActionHandler& handler, RunCounter::Token run)
      : run_(std::move(run)), work_(std::move(work)), handler_(handler) {}

  // The lock keeps the completion, after which a borrowed work may be gone, from overtaking the call.
  void Cancel() override {
    const std::lock_guard lock(mutex_);
    // Null once Run() has taken the work out, so a late Cancel does nothing.
    if (work_) {
      work_->Cancel();
    }
  }

  // Leaves nothing of the caller's in the job, whose handle may outlive the caller's library.
  void Run() {
    // Declared first and so released last, after the handler has been told and the work let go,
    // which is what Drain waits for. Left in the member, it would stay open for as long as someone
    // kept the job.
    const RunCounter::Token run = std::move(run_);
    // Runs without the lock, so that Cancel can reach the work meanwhile.
    const Common::Error result =
        Async::CallGuarded([this] { return work_->Execute(); }, Async::JobControl::PerformExceptionDescription());
    const std::shared_ptr<Async::Work> work = TakeWork();
    Async::SafeFinishRun(handler_, result);
  }

 private:
  std::shared_ptr<Async::Work> TakeWork() {
    const std::lock_guard lock(mutex_);
    return std::move(work_);
  }

  RunCounter::Token run_;
  Common::Mutex mutex_;
  std::shared_ptr<Async::Work> work_;  // Only Run() changes it, under mutex_.
  Async::ActionHandler& handler_;
};

class AsyncService final : public Async::Service, private Async::MetronomeSource {
 public:
  std::shared_ptr<Async::Job> Execute(Async::Work& work, Async::ActionHandler& handler) override {
    // Points to the work without owning it, so the caller has to keep it until the handler is
    // told.
    return Execute(std::shared_ptr<Async::Work>(std::shared_ptr<void>(), &work), handler);
  }

  std::shared_ptr<Async::Job> Execute(std::shared_ptr<Async::Work> work, Async::ActionHandler& handler) override {
    // The run is opened before the post, so a Drain that follows at once already waits for it.
    const auto job = std::make_shared<WorkJob>(std::move(work), handler, runs_.Open());
    pool_.Post([job] { job->Run(); });
    return job;
  }

  Async::SynchronizationCallbackStorage* GetSynchronizationCallbackStorage() override { return &callbacks_; }
  Async::MetronomeSource* GetMetronomeSource() override { return this; }
  Async::ThreadEnvironmentManager* GetThreadEnvironmentManager() override { return &environments_; }

  void Drain() { runs_.WaitUntilNoneIsOpen(); }
  RunCounter::Token CountCall() noexcept { return runs_.Open(); }

 private:
  Async::Metronome* GetMetronome(int period) override {
    const std::lock_guard lock(metronomesMutex_);
    // One metronome for each period: requests for 100, 100 and 250 make two. Map nodes do not move
    // and none is erased, so the pointers handed out stay valid.
    return &metronomes_.try_emplace(period, std::chrono::milliseconds(period), runs_).first->second;
  }

  RunCounter runs_;
  Async::TlsSynchronizationCallbackStorage callbacks_;
  ThreadTagManager environments_;
  std::mutex metronomesMutex_;
  std::map<int, TimerMetronome> metronomes_;
  ThreadPool pool_;  // Last, as its tasks use all the others.
};

AsyncService& OwnService() {
  static AsyncService service;
  return service;
}

std::atomic<Async::Service*>& CurrentService() {
  static std::atomic<Async::Service*> current{&OwnService()};
  return current;
}

}  // namespace

Async::Service* ReplaceAsyncService(Async::Service* service) {
  return CurrentService().exchange(service);
}

void DrainAsyncService() {
  OwnService().Drain();
}

RunCounter::Token CountModuleCall() noexcept {
  return OwnService().CountCall();
}

}  // namespace Host

bool GetAsyncService(Async::Service** service) {
  // Read once, so that a replacement in between cannot turn the checked pointer into null. Without
  // a service, the caller's variable is left as it was.
  Async::Service* const current = Host::CurrentService();
  if (current != nullptr) {
    *service = current;
  }
  return current != nullptr;
}
