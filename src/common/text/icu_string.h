#pragma once

#include <cstddef>
#include <cstdint>

#include <unicode/unistr.h>

#include "common/text/string.h"

// The bridge to ICU's strings, for source files only. Neither direction copies the text.
namespace Common {

inline StringView ViewOfIcu(const icu::UnicodeString& text) noexcept {
  return {text.getBuffer(), static_cast<std::size_t>(text.length())};
}

// The result copies the text when it is first changed. It is bogus if the text is too long for ICU.
inline icu::UnicodeString AliasForIcu(StringView text) noexcept {
  icu::UnicodeString alias;
  if (text.size() > INT32_MAX) {
    alias.setToBogus();
  } else {
    alias.setTo(/*isTerminated=*/0, text.data(), static_cast<std::int32_t>(text.size()));
  }
  return alias;
}

}  // namespace Common
