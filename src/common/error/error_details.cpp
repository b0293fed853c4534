#include "common/error/error_details.h"

#include <cstring>
#include <limits>
#include <new>

namespace Common {

ErrorDetails* ErrorDetails::Allocate(ErrorCode code, const ErrorDetailsKind& kind, const ErrorLocation& location,
                                     std::size_t dataSize) noexcept {
  const std::size_t size = sizeof(ErrorDetails) + dataSize;
  if (size > std::numeric_limits<std::uint32_t>::max()) {
    return nullptr;
  }
  void* const block = ::operator new(size, std::nothrow);
  if (block == nullptr) {
    return nullptr;
  }
  return new (block) ErrorDetails{.references = 0,
                                  .code = code,
                                  .cause = nullptr,
                                  .kind = &kind,
                                  .lineTag = location.lineTag,
                                  .file = location.file,
                                  .function = location.function,
                                  .line = location.line,
                                  .recordSize = static_cast<std::uint32_t>(size),
                                  .message = 0};
}

void ErrorDetails::Destroy(ErrorDetails* record) noexcept {
  ::operator delete(record);
}

ErrorDetails* ErrorDetails::Clone(const ErrorDetails* record) noexcept {
  // The fixed fields go one by one, because other threads may be changing the reference count.
  const std::size_t dataSize = record->recordSize - sizeof(ErrorDetails);
  ErrorDetails* const clone =
      Allocate(record->code, *record->kind, {record->lineTag, record->file, record->function, record->line}, dataSize);
  if (clone != nullptr) {
    clone->references = 1;
    clone->message = record->message;
    std::memcpy(clone->At<std::byte>(sizeof(ErrorDetails)), record->At<std::byte>(sizeof(ErrorDetails)), dataSize);
  }
  return clone;
}

void ErrorDetails::GetWideMessage(String& message, const ErrorDetails* record) {
  message = ViewOf(record->Message<char16_t>());
}

}  // namespace Common
