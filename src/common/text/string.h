#pragma once

#include <string>
#include <string_view>

namespace Common {

// All text that a user or the host sees is UTF-16. Narrow strings hold UTF-8 unless said otherwise.
using String = std::u16string;
using StringView = std::u16string_view;

// A view of a NUL-terminated text in which null counts as empty.
template <typename Char>
constexpr std::basic_string_view<Char> ViewOf(const Char* text) {
  return text != nullptr ? std::basic_string_view<Char>(text) : std::basic_string_view<Char>();
}

}  // namespace Common
