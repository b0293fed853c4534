#include "common/error/error.h"

#include <atomic>

#include "common/error/error_details.h"

namespace Common {

constinit const Error Success;

Error::Error(ErrorDetails* details) noexcept : details_(details) {
  if (details_ != nullptr) {
    std::atomic_ref(details_->references).fetch_add(1, std::memory_order_relaxed);
  }
}

void Error::Release(ErrorDetails* details) noexcept {
  while (details != nullptr && std::atomic_ref(details->references).fetch_sub(1, std::memory_order_acq_rel) == 1) {
    ErrorDetails* const cause = details->cause;
    details->kind->Destroy(details);
    details = cause;
  }
}

void Error::DummyVirtualMethod() {}

ErrorCode Error::GetCode() const noexcept {
  return details_ != nullptr ? details_->code : 0;
}

String Error::GetMessage() const {
  String message;
  if (details_ != nullptr) {
    details_->kind->GetMessage(message, details_);
  }
  return message;
}

ErrorLocation Error::GetLocation() const noexcept {
  if (details_ == nullptr) {
    return {};
  }
  return {details_->lineTag, details_->file, details_->function, details_->line};
}

Error Error::GetCause() const noexcept {
  return Error(details_ != nullptr ? details_->cause : nullptr);
}

std::int64_t Error::GetNumberProperty(const char* name) const noexcept {
  return details_ != nullptr ? details_->kind->GetNumber(details_, name) : 0;
}

const char* Error::GetTextProperty(const char* name) const noexcept {
  return details_ != nullptr ? details_->kind->GetText(details_, name) : nullptr;
}

const char16_t* Error::GetWideTextProperty(const char* name) const noexcept {
  return details_ != nullptr ? details_->kind->GetWideText(details_, name) : nullptr;
}

const char* Error::GetPropertyNames() const noexcept {
  return details_ != nullptr ? details_->kind->GetPropertyNames(details_) : "";
}

bool Error::HasCodeInChain(ErrorCode code) const noexcept {
  for (const ErrorDetails* record = details_; record != nullptr; record = record->cause) {
    if (record->code == code) {
      return true;
    }
  }
  return false;
}

void Error::SetCause(Error cause) noexcept {
  if (details_ == nullptr) {
    *this = std::move(cause);
    return;
  }
  if (std::atomic_ref(details_->references).load(std::memory_order_acquire) != 1) {
    ErrorDetails* const clone = details_->kind->Clone(details_);
    if (clone == nullptr) {
      return;
    }
    Release(std::exchange(details_, clone));
  }
  // The old cause is released with the argument.
  std::swap(details_->cause, cause.details_);
}

}  // namespace Common
