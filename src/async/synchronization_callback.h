#pragma once

#include <atomic>
#include <cstdint>

#include "common/non_copyable.h"
#include "common/sync/tls.h"

// A thread that is about to block may be in the middle of processing that others wait for. Each stretch of code that
// has such processing links a callback into its thread's chain, and the thread asks the chain to hand the processing
// over before it blocks. A `context` is opaque and is passed on unchanged.
namespace Async {

class SynchronizationCallback : public Common::NonCopyable {
 public:
  virtual SynchronizationCallback* GetNext() const = 0;
  virtual void SetNext(SynchronizationCallback* next) = 0;

  // Hands pending processing over. True keeps the callbacks further out from being asked.
  virtual bool Synchronize(void* context) = 0;

  // Above 0, neither this callback nor any outside it is asked. Only the host suspends callbacks.
  std::int32_t GetSuspensionCount() const { return suspensionCount_; }

  // Notes that a request has reached this callback. False when it is suspended and the request has to wait.
  bool AdmitRequest();

 private:
  friend void ChangeSuspension(SynchronizationCallback& callback, std::int32_t delta);

  // Atomic, because a metronome makes its requests from another thread.
  std::atomic<std::int32_t> suspensionCount_ = 0;
  std::atomic<std::int32_t> requestCount_ = 0;
};

// Adds `delta` to the suspension count. When that ends a suspension, requests that had to wait are served.
void ChangeSuspension(SynchronizationCallback& callback, std::int32_t delta);

// The chain of the calling thread.
class SynchronizationCallbackStorage : public Common::NonCopyable {
 public:
  // The innermost callback, or null.
  virtual SynchronizationCallback* Get() = 0;

  // The new callback inherits the suspension count of the one outside it, and hands its own back when it is popped.
  virtual void Push(SynchronizationCallback& callback) = 0;
  virtual SynchronizationCallback* Pop() = 0;

  // Asks the callbacks, innermost first.
  virtual void RequestSynchronization(void* context) = 0;
};

class TlsSynchronizationCallbackStorage final : public SynchronizationCallbackStorage {
 public:
  SynchronizationCallback* Get() override { return innermost_.Get(); }
  void Push(SynchronizationCallback& callback) override;
  SynchronizationCallback* Pop() override;
  void RequestSynchronization(void* context) override;

 private:
  Common::Tls::Slot<SynchronizationCallback> innermost_;
};

// The storage of the host's service, so that host and module share one chain; without a service, the module's own.
SynchronizationCallbackStorage& GetSynchronizationCallbackStorage();

void RequestSynchronization(void* context);

// A member of its thread's chain for as long as it exists. It belongs on the stack.
//
// If the host fails to link it, that is traced and the callback is never asked: these scopes open in the middle of
// runs, which an exception would leave hanging.
class ScopedSynchronizationCallback : public SynchronizationCallback {
 public:
  ~ScopedSynchronizationCallback() override;

  SynchronizationCallback* GetNext() const final { return next_; }
  void SetNext(SynchronizationCallback* next) final;

 protected:
  ScopedSynchronizationCallback();

 private:
  SynchronizationCallback* next_ = nullptr;
  SynchronizationCallbackStorage* storage_ = nullptr;  // The one that was joined: the service may come or go.
};

}  // namespace Async
