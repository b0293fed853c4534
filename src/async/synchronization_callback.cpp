#include "async/synchronization_callback.h"

#include "async/guarded_call.h"
#include "async/service.h"
#include "common/diagnostics/safe_assert.h"

namespace Async {
namespace {

void SynchronizeFrom(SynchronizationCallback* callback, void* context) {
  while (callback != nullptr && callback->AdmitRequest() && !callback->Synchronize(context)) {
    callback = callback->GetNext();
  }
}

}  // namespace

bool SynchronizationCallback::AdmitRequest() {
  ++requestCount_;
  return suspensionCount_ <= 0;
}

void ChangeSuspension(SynchronizationCallback& callback, std::int32_t delta) {
  const std::int32_t old = callback.suspensionCount_.fetch_add(delta);
  if (old > 0 && old + delta <= 0 && callback.requestCount_ != 0) {
    SynchronizeFrom(&callback, nullptr);
  }
}

void TlsSynchronizationCallbackStorage::Push(SynchronizationCallback& callback) {
  SynchronizationCallback* const head = Get();
  if (head != nullptr) {
    ChangeSuspension(callback, head->GetSuspensionCount());
  }
  callback.SetNext(head);
  innermost_.Set(&callback);
}

SynchronizationCallback* TlsSynchronizationCallbackStorage::Pop() {
  SynchronizationCallback* const head = Get();
  SynchronizationCallback* const next = head != nullptr ? head->GetNext() : nullptr;
  // The head is unlinked first: it is being destroyed, and the requests served below may walk the chain or throw.
  innermost_.Set(next);
  if (next != nullptr) {
    ChangeSuspension(*next, head->GetSuspensionCount() - next->GetSuspensionCount());
  }
  return head;
}

void TlsSynchronizationCallbackStorage::RequestSynchronization(void* context) {
  SynchronizeFrom(Get(), context);
}

SynchronizationCallbackStorage& GetSynchronizationCallbackStorage() {
  Service* const service = GetService();
  if (auto* storage = service != nullptr ? service->GetSynchronizationCallbackStorage() : nullptr) {
    return *storage;
  }
  static TlsSynchronizationCallbackStorage ownStorage;
  return ownStorage;
}

void RequestSynchronization(void* context) {
  GetSynchronizationCallbackStorage().RequestSynchronization(context);
}

ScopedSynchronizationCallback::ScopedSynchronizationCallback() {
  CallAndTraceExceptions([this] {
    SynchronizationCallbackStorage& storage = GetSynchronizationCallbackStorage();
    storage.Push(*this);
    storage_ = &storage;
  });
}

ScopedSynchronizationCallback::~ScopedSynchronizationCallback() {
  if (storage_ != nullptr) {
    CallAndTraceExceptions([this] { storage_->Pop(); });
  }
}

void ScopedSynchronizationCallback::SetNext(SynchronizationCallback* next) {
  QUARRIN_ASSERT_AS(next_ == nullptr, "Next == 0");
  next_ = next;
}

}  // namespace Async
