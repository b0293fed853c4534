#pragma once

#include "common/text/string.h"

namespace Common {

// Lower-cases the text by the rules of ICU's default locale, which may change its length. On failure it is unchanged.
bool ToLowerUtf16(String& text);

// True when the start of `text`, lower-cased, is `prefix`. Only a prefix in lower case can match.
[[nodiscard]] bool StartsWithNoCase(StringView text, StringView prefix);

}  // namespace Common
