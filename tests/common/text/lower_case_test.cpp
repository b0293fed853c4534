/*
 * Lower-cases strings under a chosen default locale, then checks a prefix match that folds only
 * the text.
 */
#include "common/text/lower_case.h"

#include <gtest/gtest.h>

#include "tests/support/scoped_locale.h"

namespace Common {
namespace {

// The mapping may lengthen the text: in en_US the dotted capital U+0130 becomes two code units, i
// and U+0307.
TEST(LowerCase, FollowsTheDefaultLocale) {
  const struct {
    const char* locale;
    String text;
    StringView lower;
  } cases[] = {
      {"en_US", u"", u""},
      {"en_US", u"12 /", u"12 /"},
      {"en_US", u"FILE \u00C4\u0416", u"file \u00E4\u0436"},
      {"en_US", u"\u0130", u"i\u0307"},
      {"tr_TR", u"FILE", u"f\u0131le"},
  };
  for (const auto& row : cases) {
    const Testing::ScopedLocale locale(row.locale);
    String text = row.text;
    EXPECT_TRUE(ToLowerUtf16(text));
    EXPECT_EQ(text, row.lower);
  }
}

TEST(LowerCase, OnlyALowerCasePrefixMatches) {
  EXPECT_TRUE(StartsWithNoCase(u"SmB://host", u"smb:"));
  // The prefix is compared as given, so capitals in it do not match even the same capitals.
  EXPECT_FALSE(StartsWithNoCase(u"SMB://host", u"SMB:"));
  EXPECT_FALSE(StartsWithNoCase(u"smb", u"smb:"));
}

}  // namespace
}  // namespace Common
