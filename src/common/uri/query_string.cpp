#include "common/uri/query_string.h"

#include <algorithm>
#include <utility>

#include "common/text/lower_case.h"
#include "common/uri/utils.h"

namespace Common {
namespace {

// Removes the text up to and including the delimiter, or all of it, and returns it without the delimiter.
StringView TakeUntil(StringView& text, char16_t delimiter) {
  const StringView taken = text.substr(0, text.find(delimiter));
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

}  // namespace

void ParseQueryString(StringView text, QueryMap& pairs, std::uint32_t flags) {
  pairs.clear();
  text = text.substr(0, text.find(u'\0'));
  while (!text.empty()) {
    String key(TakeUntil(text, u'='));
    if ((flags & LowerCaseQueryKeys) != 0) {
      ToLowerUtf16(key);
    }
    String value = UriUtils::UnescapeText(TakeUntil(text, u'&'));
    if (!key.empty()) {
      pairs.try_emplace(std::move(key), std::move(value));
    }
  }
}

std::optional<String> FindQueryValue(StringView text, StringView key) {
  text = text.substr(0, text.find(u'\0'));
  while (!text.empty() && !key.empty()) {
    const bool found = TakeUntil(text, u'=') == key;
    const StringView value = TakeUntil(text, u'&');
    if (found) {
      return UriUtils::UnescapeText(value);
    }
  }
  return std::nullopt;
}

String BuildQueryString(const QueryMap& pairs) {
  String text;
  for (const auto& [key, value] : pairs) {
    if (!text.empty()) {
      text += u'&';
    }
    text += key;
    text += u'=';
    UriUtils::AppendEscaped(text, value, UriUtils::KeepNone);
  }
  return text;
}

}  // namespace Common
