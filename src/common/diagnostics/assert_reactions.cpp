/*
 * Turns a setting into a set of reaction bits. The text is first tried as one hexadecimal number;
 * a result of 0, which also stands for a failed parse, sends it on to be read as words whose bits
 * are combined.
 */
#include "common/diagnostics/assert_reactions.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "common/text/string.h"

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
  // Stopping before the terminator means that other text follows: "abort" starts with the
  // hexadecimal digits "ab" but stops at 'o', and so is left to ParseWords().
  return *end == '\0' ? number : 0;
}

AssertReactions ParseWord(std::string_view word) noexcept {
  for (const NamedReaction& named : NamedReactions) {
    if (named.word == word) {
      return named.reaction;
    }
  }
  // Off has all bits set, so a single unknown word turns the whole combination into Off.
  return AssertReaction::Off;
}

AssertReactions ParseWords(std::string_view words) noexcept {
  AssertReactions reactions = 0;
  while (!words.empty()) {
    // An empty word must be skipped, since ParseWord() would answer Off for it.
    if (const std::string_view word = TakeUntil(words, ' '); !word.empty()) {
      reactions |= ParseWord(word);
    }
  }
  return reactions;
}

}  // namespace

AssertReactions ParseAssertReactions(const char* value) noexcept {
  const AssertReactions number = ParseNumber(value);
  return number != 0 ? number : ParseWords(std::string_view(value).substr(0, MaxWordsLength));
}

}  // namespace Common
