#include "common/text/lower_case.h"

#include "common/text/icu_string.h"

namespace Common {

bool ToLowerUtf16(String& text) {
  icu::UnicodeString lower = AliasForIcu(text);
  if (lower.toLower().isBogus()) {
    return false;
  }
  text.assign(ViewOfIcu(lower));
  return true;
}

bool StartsWithNoCase(StringView text, StringView prefix) {
  if (text.size() < prefix.size()) {
    return false;
  }
  String start(text.substr(0, prefix.size()));
  return ToLowerUtf16(start) && start == prefix;
}

}  // namespace Common
