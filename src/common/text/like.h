#pragma once

#include "common/text/string.h"

namespace Common {

// SQL's LIKE, case-sensitive and without an escape character. The empty pattern matches every subject.
bool MatchLike(StringView subject, StringView pattern, char16_t anyRun = u'%', char16_t anyOne = u'_');

}  // namespace Common
