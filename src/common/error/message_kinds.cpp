// The records that carry a message and no properties but fixed ones, and the functions that make them.

#include <algorithm>

#include "common/error/error_details.h"
#include "common/error/errors.h"
#include "common/error/make_error.h"
#include "common/text/localized_text.h"
#include "common/text/utf.h"

namespace Common {
namespace {

constexpr std::int64_t TraceLevel = 1;

void GetNarrowMessage(String& message, const ErrorDetails* record) {
  message = WidenAscii(record->Message<char>());
}

std::int64_t GetNoNumber(const ErrorDetails* /*record*/, const char* /*name*/) noexcept {
  return 0;
}

std::int64_t GetTraceLevel(const ErrorDetails* /*record*/, const char* name) noexcept {
  return ViewOf(name) == "TraceLevel" ? TraceLevel : 0;
}

const char* GetModuleTag(const ErrorDetails* /*record*/, const char* name) noexcept {
  return ViewOf(name) == ModuleProperty ? ModuleTag : nullptr;
}

const char16_t* GetNoWideText(const ErrorDetails* /*record*/, const char* /*name*/) noexcept {
  return nullptr;
}

// Also serves the records without a message.
constexpr ErrorDetailsKind WideMessageKind = {
    .Destroy = ErrorDetails::Destroy,
    .Clone = ErrorDetails::Clone,
    .GetMessage = ErrorDetails::GetWideMessage,
    .GetNumber = GetNoNumber,
    .GetText = GetModuleTag,
    .GetWideText = GetNoWideText,
    .GetPropertyNames = [](const ErrorDetails*) noexcept -> const char* { return ModuleProperty; },
};

constexpr ErrorDetailsKind NarrowMessageKind = [] {
  ErrorDetailsKind kind = WideMessageKind;
  kind.GetMessage = GetNarrowMessage;
  return kind;
}();

constexpr ErrorDetailsKind TraceLevelKind = [] {
  ErrorDetailsKind kind = WideMessageKind;
  kind.GetNumber = GetTraceLevel;
  kind.GetPropertyNames = [](const ErrorDetails*) noexcept { return "TraceLevel,$module"; };
  return kind;
}();

// It holds a reference to itself, so it is never destroyed and never changed in place.
constinit ErrorDetails outOfMemory = {.references = 1,
                                      .code = Errors::NoMemoryForError,
                                      .cause = nullptr,
                                      .kind = &WideMessageKind,
                                      .lineTag = 0,
                                      .file = nullptr,
                                      .function = nullptr,
                                      .line = 0,
                                      .recordSize = sizeof(ErrorDetails),
                                      .message = 0};

template <typename Char>
ErrorDetails* MakeRecord(ErrorCode code, const ErrorDetailsKind& kind, const Char* message,
                         const ErrorLocation& location) noexcept {
  const std::size_t copied = message == nullptr || IsInTextTable(message) ? 0 : ViewOf(message).size() + 1;
  ErrorDetails* const record = ErrorDetails::Allocate(code, kind, location, copied * sizeof(Char));
  if (record == nullptr) {
    return ErrorDetails::GetStaticOutOfMemory();
  }
  record->message = copied != 0 ? sizeof(ErrorDetails) : reinterpret_cast<std::uintptr_t>(message);
  std::copy_n(message, copied, record->At<Char>(sizeof(ErrorDetails)));
  return record;
}

}  // namespace

ErrorDetails* ErrorDetails::GetStaticOutOfMemory() noexcept {
  return &outOfMemory;
}

Error::Error(ErrorCode code, const ErrorLocation& location) noexcept
    : Error(code, static_cast<const char16_t*>(nullptr), location) {}

Error::Error(ErrorCode code, const char* message, const ErrorLocation& location) noexcept
    : Error(code != 0 ? MakeRecord(code, NarrowMessageKind, message, location) : nullptr) {}

Error::Error(ErrorCode code, const char16_t* message, const ErrorLocation& location) noexcept
    : Error(code != 0 ? MakeRecord(code, WideMessageKind, message, location) : nullptr) {}

Error MakeErrorWithTraceLevel(ErrorCode code, const char16_t* message, const ErrorLocation& location) noexcept {
  return Error(MakeRecord(code, TraceLevelKind, message, location));
}

}  // namespace Common
