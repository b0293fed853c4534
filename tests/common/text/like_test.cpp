#include "common/text/like.h"

#include <gtest/gtest.h>

#include "common/text/utf.h"

namespace Common {
namespace {

TEST(MatchLike, MatchesTheWholeSubject) {
  const struct {
    StringView subject;
    StringView pattern;
    bool matches;
  } cases[] = {
      {u"abc", u"a_c", true},  {u"abc", u"a%", true},    {u"aba", u"%a", true},   {u"aabab", u"%ab%b", true},
      {u"abc", u"", true},     {u"", u"%", true},        {u"", u"_", false},      {u"abc", u"ab", false},
      {u"abc", u"ABC", false}, {u"abc", u"%b%b", false}, {u"ab", u"ab_%", false},
  };
  for (const auto& [subject, pattern, matches] : cases) {
    EXPECT_EQ(MatchLike(subject, pattern), matches) << ConvertToUtf8(subject) << " like " << ConvertToUtf8(pattern);
  }
}

}  // namespace
}  // namespace Common
