#pragma once

#include <cstddef>
#include <cstdint>

#include "common/error/error.h"

namespace Common {

// Every error made here answers this 8-bit property with the module's identity.
inline constexpr char ModuleProperty[] = "$module";
inline constexpr char ModuleTag[] = "quarrin_glxa64_35320";

// How to read, copy and free the records of one kind. A record is served by the library that made it, so it must not
// outlive that library.
struct ErrorDetailsKind {
  // Leaves the cause to the caller.
  void (*Destroy)(ErrorDetails* record) noexcept;
  // The copy has one reference and no cause. Null when memory has run out.
  ErrorDetails* (*Clone)(const ErrorDetails* record) noexcept;
  void (*GetMessage)(String& message, const ErrorDetails* record);
  std::int64_t (*GetNumber)(const ErrorDetails* record, const char* name) noexcept;
  const char* (*GetText)(const ErrorDetails* record, const char* name) noexcept;
  const char16_t* (*GetWideText)(const ErrorDetails* record, const char* name) noexcept;
  const char* (*GetPropertyNames)(const ErrorDetails* record) noexcept;
};

// One record of an error chain: the head of a block of bytes in which the kind's own data follows. That data refers to
// itself by offsets, so copying the bytes copies the record.
struct ErrorDetails {
  // A record with no references, no cause and no message, followed by `dataSize` bytes for its kind to fill. Null when
  // memory has run out.
  static ErrorDetails* Allocate(ErrorCode code, const ErrorDetailsKind& kind, const ErrorLocation& location,
                                std::size_t dataSize) noexcept;

  static ErrorDetails* GetStaticOutOfMemory() noexcept;

  // For the kinds' tables.
  static void Destroy(ErrorDetails* record) noexcept;
  static ErrorDetails* Clone(const ErrorDetails* record) noexcept;
  static void GetWideMessage(String& message, const ErrorDetails* record);

  // The data at `offset` bytes from the start of the record.
  template <typename T>
  T* At(std::size_t offset) noexcept {
    return reinterpret_cast<T*>(reinterpret_cast<std::byte*>(this) + offset);
  }

  template <typename T>
  const T* At(std::size_t offset) const noexcept {
    return reinterpret_cast<const T*>(reinterpret_cast<const std::byte*>(this) + offset);
  }

  // The NUL-terminated message, or null.
  template <typename Char>
  const Char* Message() const noexcept {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the word is an offset or an address.
    return message != 0 && message < recordSize ? At<Char>(message) : reinterpret_cast<const Char*>(message);
  }

  std::int64_t references;  // Touched only atomically once the record is published.
  ErrorCode code;
  ErrorDetails* cause;  // Holds one reference.
  const ErrorDetailsKind* kind;
  std::uint64_t lineTag;
  const char* file;
  const char* function;
  std::uint32_t line;
  std::uint32_t recordSize;
  std::uintptr_t message;  // 0 for none, an offset when below recordSize, else an address in the text table.
};

}  // namespace Common
