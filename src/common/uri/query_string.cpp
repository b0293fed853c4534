/*
 * Reads and writes key=value&key=value text. The readers cut it at the first NUL, then take a key
 * up to "=" and a value up to "&" in turn, so they agree on the pairs. BuildQueryString() joins a
 * map in key order.
 */
#include "common/uri/query_string.h"

#include <utility>

#include "common/text/lower_case.h"
#include "common/uri/utils.h"

namespace Common {

void ParseQueryString(StringView text, QueryMap& pairs, std::uint32_t flags) {
  pairs.clear();
  text = UntilNul(text);
  while (!text.empty()) {
    String key(TakeUntil(text, u'='));
    if ((flags & LowerCaseQueryKeys) != 0) {
      ToLowerUtf16(key);
    }
    // Decoded before the key is looked at, so a bad escape throws even under an empty or repeated
    // key.
    String value = UriUtils::UnescapeText(TakeUntil(text, u'&'));
    if (!key.empty()) {
      pairs.try_emplace(std::move(key), std::move(value));
    }
  }
}

std::optional<String> FindQueryValue(StringView text, StringView key) {
  text = UntilNul(text);
  while (!text.empty() && !key.empty()) {
    const bool found = TakeUntil(text, u'=') == key;
    const StringView value = TakeUntil(text, u'&');
    if (found) {
      return UriUtils::UnescapeText(value);
    }
  }
  return std::nullopt;
}

std::optional<String> FindCheckedQueryValue(StringView text, StringView key) {
  std::optional<String> found;
  text = UntilNul(text);
  while (!text.empty()) {
    // The key is taken first in the condition, since a short circuit would leave it in the text to
    // be read as part of the value.
    const bool wanted = TakeUntil(text, u'=') == key && !key.empty() && !found.has_value();
    const StringView value = TakeUntil(text, u'&');
    if (wanted) {
      found = UriUtils::UnescapeText(value);
    } else if (value.find(u'%') != StringView::npos) {
      // Only an escape can be bad, so the other values are decoded only to be checked.
      static_cast<void>(UriUtils::UnescapeText(value));
    }
  }
  return found;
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
