#include "common/diagnostics/assert_reactions.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace Common {
namespace {

constexpr std::size_t MaxWordsLength = 127;

struct NamedReaction {
  std::string_view word;
  AssertReactions reaction;
};

constexpr NamedReaction NamedReactions[] = {
    {"log", AssertReaction::Log},     {"break", AssertReaction::Break},       {"abort", AssertReaction::Abort},
    {"debug", AssertReaction::Debug}, {"msgbox", AssertReaction::MessageBox}, {"event", AssertReaction::Event},
    {"stack", AssertReaction::Stack},
};

// Returns 0 unless the whole value is a number.
AssertReactions ParseNumber(const char* value) noexcept {
  const bool hasPrefix = std::strstr(value, "0x") != nullptr || std::strstr(value, "0X") != nullptr;
  char* end = nullptr;
  const AssertReactions number = std::strtoull(hasPrefix ? value + 2 : value, &end, 16);
  return *end == '\0' ? number : 0;
}

AssertReactions ParseWord(std::string_view word) noexcept {
  for (const NamedReaction& named : NamedReactions) {
    if (named.word == word) {
      return named.reaction;
    }
  }
  return AssertReaction::Off;
}

AssertReactions ParseWords(std::string_view words) noexcept {
  AssertReactions reactions = 0;
  for (std::size_t start = 0; start < words.size();) {
    const std::size_t end = std::min(words.find(' ', start), words.size());
    if (end > start) {
      reactions |= ParseWord(words.substr(start, end - start));
    }
    start = end + 1;
  }
  return reactions;
}

}  // namespace

AssertReactions ParseAssertReactions(const char* value) noexcept {
  const AssertReactions number = ParseNumber(value);
  return number != 0 ? number : ParseWords(std::string_view(value).substr(0, MaxWordsLength));
}

}  // namespace Common
