#pragma once

#include <cstdint>
#include <utility>

#include "common/error/location.h"
#include "common/text/string.h"

namespace Common {

// The upper 16 bits number the area that raised the error, the lower 16 the case within it. 0 is success.
using ErrorCode = std::uint32_t;

struct ErrorDetails;

// The failure value of the whole system: returned, handed to completion handlers, or thrown by value.
//
// An error is a handle to an immutable, shared record, which may have another as its cause; without a record it is
// success. Copies may be used on any threads, but one Error object must not be changed by two at once. Making an error
// never throws: when memory has run out, the result has the code Errors::NoMemoryForError and nothing else.
class [[nodiscard]] Error {
 public:
  constexpr Error() noexcept = default;

  // Code 0 gives success. A message may be null; an 8-bit one is widened byte by byte, not decoded.
  Error(ErrorCode code, const ErrorLocation& location) noexcept;
  Error(ErrorCode code, const char* message, const ErrorLocation& location) noexcept;
  Error(ErrorCode code, const char16_t* message, const ErrorLocation& location) noexcept;
  Error(ErrorCode code, const String& message, const ErrorLocation& location) noexcept
      : Error(code, message.c_str(), location) {}

  // Adds a reference to `details`, which may be null.
  explicit Error(ErrorDetails* details) noexcept;

  Error(const Error& other) noexcept : Error(other.details_) {}
  Error(Error&& other) noexcept : details_(std::exchange(other.details_, nullptr)) {}

  Error& operator=(Error other) noexcept {
    std::swap(details_, other.details_);
    return *this;
  }

  // Not virtual, as the host lays this class out: derived classes add no data and are never deleted through it.
  ~Error() {
    if (details_ != nullptr) {
      Release(details_);
    }
  }

  // Does nothing. It makes the class polymorphic, so that the host and the module catch each other's errors.
  virtual void DummyVirtualMethod();

  bool IsFailure() const noexcept { return GetCode() != 0; }
  bool IsSuccess() const noexcept { return GetCode() == 0; }

  // These read the first record of the chain and give zero, null or empty where it has no such thing.
  ErrorCode GetCode() const noexcept;
  String GetMessage() const;
  ErrorLocation GetLocation() const noexcept;
  Error GetCause() const noexcept;
  std::int64_t GetNumberProperty(const char* name) const noexcept;
  const char* GetTextProperty(const char* name) const noexcept;
  const char16_t* GetWideTextProperty(const char* name) const noexcept;
  const char* GetPropertyNames() const noexcept;  // Separated by ","; never null.
  const ErrorDetails* GetDetails() const noexcept { return details_; }

  // True when this error or any of its causes has `code`.
  bool HasCodeInChain(ErrorCode code) const noexcept;

  // Replaces the cause; other holders of the record keep the old one. Success becomes the cause itself. When a shared
  // record cannot be copied for want of memory, the new cause is dropped.
  void SetCause(Error cause) noexcept;

  Error WithCause(Error cause) && noexcept {
    SetCause(std::move(cause));
    return std::move(*this);
  }

  // By code alone.
  friend bool operator==(const Error& left, const Error& right) noexcept { return left.GetCode() == right.GetCode(); }

 private:
  static void Release(ErrorDetails* details) noexcept;

  ErrorDetails* details_ = nullptr;
};

extern const Error Success;

inline void ThrowIfFailed(const Error& result) {
  if (result.IsFailure()) {
    throw result;
  }
}

}  // namespace Common
