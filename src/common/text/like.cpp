#include "common/text/like.h"

#include <optional>

namespace Common {

bool MatchLike(StringView subject, StringView pattern, char16_t anyRun, char16_t anyOne) {
  if (pattern.empty()) {
    return true;
  }
  struct Position {
    std::size_t subject = 0;
    std::size_t pattern = 0;
  };
  Position at;
  // Only the last wildcard ever needs to absorb more, so one place to come back to is enough.
  std::optional<Position> retry;
  while (at.pattern < pattern.size() || (at.subject < subject.size() && pattern.back() != anyRun)) {
    const bool patternLeft = at.pattern < pattern.size();
    if (patternLeft && pattern[at.pattern] == anyRun) {
      ++at.pattern;
      retry = at;
    } else if (patternLeft && at.subject < subject.size() &&
               (pattern[at.pattern] == anyOne || pattern[at.pattern] == subject[at.subject])) {
      ++at.pattern;
      ++at.subject;
    } else if (retry && retry->subject < subject.size()) {
      ++retry->subject;
      at = *retry;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace Common
