#pragma once

#include <new>
#include <string_view>

#include "common/error/error.h"
#include "common/text/localized_text.h"

// One-line ways to make an error. Like the constructors of Error, they do not throw when memory has run out.
namespace Common {

// An error that also answers the number property "TraceLevel" with 1.
Error MakeErrorWithTraceLevel(ErrorCode code, const char16_t* message, const ErrorLocation& location) noexcept;

// An error with one more property, an 8-bit or a UTF-16 text. `name` holds no comma.
Error MakeErrorWithProperty(ErrorCode code, const char16_t* message, const ErrorLocation& location,
                            std::string_view name, std::string_view value) noexcept;
Error MakeErrorWithProperty(ErrorCode code, const char16_t* message, const ErrorLocation& location,
                            std::string_view name, StringView value) noexcept;

namespace Detail {

// Calls `make` with the filled text of `key`. Without memory to fill it, the error at least keeps its code.
template <typename Make, typename... Arguments>
Error MakeLocalizedError(Make make, MessageKey key, const Arguments&... arguments) {
  if constexpr (sizeof...(Arguments) == 0) {
    return make(GetLocalizedText(key));
  } else {
    try {
      return make(Format(key, arguments...).c_str());
    } catch (const std::bad_alloc&) {
      return make(nullptr);
    }
  }
}

}  // namespace Detail

// An error whose message is the text of `key`, with `arguments` in its placeholders.
template <FormatArgument... Arguments>
Error MakeError(ErrorCode code, MessageKey key, const ErrorLocation& location, const Arguments&... arguments) {
  return Detail::MakeLocalizedError([&](const char16_t* message) { return Error(code, message, location); }, key,
                                    arguments...);
}

template <FormatArgument... Arguments>
Error MakeErrorWithTraceLevel(ErrorCode code, MessageKey key, const ErrorLocation& location,
                              const Arguments&... arguments) {
  return Detail::MakeLocalizedError(
      [&](const char16_t* message) { return MakeErrorWithTraceLevel(code, message, location); }, key, arguments...);
}

}  // namespace Common
