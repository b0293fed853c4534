#include "common/text/format.h"

#include <algorithm>

namespace Common::Detail {

String FillPlaceholders(StringView pattern, std::span<const String> arguments) {
  String result;
  std::size_t copied = 0;
  for (std::size_t open = pattern.find(u'{'); open != StringView::npos; open = pattern.find(u'{', open + 1)) {
    const std::size_t close = pattern.find_first_not_of(u"0123456789", open + 1);
    if (close == StringView::npos || close == open + 1 || pattern[close] != u'}') {
      continue;
    }
    std::size_t index = 0;
    for (const char16_t digit : pattern.substr(open + 1, close - open - 1)) {
      // Held at the number of arguments, so that a huge index cannot wrap around to a valid one.
      index = std::min(index * 10 + (digit - u'0'), arguments.size());
    }
    if (index == arguments.size()) {
      break;
    }
    result.append(pattern.substr(copied, open - copied)).append(arguments[index]);
    copied = close + 1;
  }
  result.append(pattern.substr(copied));
  return result;
}

}  // namespace Common::Detail
