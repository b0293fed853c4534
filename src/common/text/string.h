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

// What comes before the first NUL, or all of a text without one.
template <typename Char>
constexpr std::basic_string_view<Char> UntilNul(std::basic_string_view<Char> text) {
  return text.substr(0, text.find(Char()));
}

// Removes the text up to and including the delimiter, or all of it, and returns it without the delimiter.
template <typename Char>
constexpr std::basic_string_view<Char> TakeUntil(std::basic_string_view<Char>& text, Char delimiter) {
  const std::basic_string_view<Char> taken = text.substr(0, text.find(delimiter));
  text.remove_prefix(taken.size() < text.size() ? taken.size() + 1 : taken.size());
  return taken;
}

}  // namespace Common
