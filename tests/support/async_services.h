#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "async/metronome.h"
#include "async/service.h"
#include "async/synchronization_callback.h"
#include "host/platform/async_service.h"
#include "tests/support/async_fixtures.h"

namespace Testing {

// Makes the host hand out `service` while it exists; with null, the host has no asynchronous service.
class ScopedAsyncService {
 public:
  explicit ScopedAsyncService(Async::Service* service);
  ~ScopedAsyncService();

  ScopedAsyncService(const ScopedAsyncService&) = delete;
  ScopedAsyncService& operator=(const ScopedAsyncService&) = delete;

 private:
  Async::Service* const previous_;
};

// Drains the host's own service at the end of the scope. Declare it after the objects that the work uses.
class ScopedDrain {
 public:
  ScopedDrain() = default;
  ~ScopedDrain() { Host::DrainAsyncService(); }

  ScopedDrain(const ScopedDrain&) = delete;
  ScopedDrain& operator=(const ScopedDrain&) = delete;
};

// The host's service while it exists. Work runs and the metronome beats only when the test says so, on its thread.
class ManualService : public Async::Service, private Async::MetronomeSource, private Async::Metronome {
 public:
  // Fails the test if work is left.
  ~ManualService() override;

  // Executes the oldest work and completes its handler; false when there is none.
  bool RunOne();
  // Goes on until no work is left, and returns how many ran.
  std::size_t RunAll();
  std::size_t PendingCount() const;

  // Ends the oldest wait for a beat; false when there is none.
  bool Beat() { return beats_.Complete(); }

  std::shared_ptr<Async::Job> Execute(Async::Work& work, Async::ActionHandler& handler) override;
  std::shared_ptr<Async::Job> Execute(std::shared_ptr<Async::Work> work, Async::ActionHandler& handler) override;
  Async::SynchronizationCallbackStorage* GetSynchronizationCallbackStorage() override { return &callbacks_; }
  Async::MetronomeSource* GetMetronomeSource() override { return this; }
  Async::ThreadEnvironmentManager* GetThreadEnvironmentManager() override { return nullptr; }

 private:
  Async::Metronome* GetMetronome(int /*period*/) override { return this; }
  std::shared_ptr<Async::Job> WaitBeat(Async::ActionHandler& handler) override { return beats_.Perform(handler); }

  mutable std::mutex mutex_;
  std::deque<std::function<void()>> pending_;  // Guarded by mutex_.
  Async::TlsSynchronizationCallbackStorage callbacks_;
  ManualAction beats_;
  const ScopedAsyncService installed_{this};
};

}  // namespace Testing
