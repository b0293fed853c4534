#include "common/text/code_page.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "host/platform/texts.h"

namespace Common {
namespace {

String Convert(const char* text, std::size_t count) {
  String output = u"stale";
  EXPECT_TRUE(NarrowToUtf16(output, text, count));
  return output;
}

TEST(CodePage, InputEndsAtTheCountOrTheFirstNul) {
  EXPECT_EQ(Convert("caf\xC3\xA9s", 5), u"caf\u00E9");
  EXPECT_EQ(Convert("a\0b", 3), u"a");
  EXPECT_EQ(Convert("\0b", 2), u"");
  EXPECT_EQ(Convert(nullptr, 0), u"");
}

// Exits with 0 if the sample begins with `expected` in the named code page, and stays so after a change of language.
void ConvertInCodePage(StringView name, StringView expected) {
  // An empty text must not settle the code page.
  Convert("", 0);
  static const auto table = Host::BuildTextTable(
      [name](MessageKey key) { return key == MessageKey::NarrowCodePageName ? name : StringView(u"text"); });
  Host::SetTextTable(table.data());
  const String first = Convert("a\xC6", 2);
  Host::SetTextTable(nullptr);
  std::exit(first.starts_with(expected) && Convert("a\xC6", 2) == first ? 0 : 1);
}

TEST(CodePageDeathTest, LanguageAtTheFirstConversionNamesTheCodePage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ConvertInCodePage(u"windows-1251", u"a\u0416"), testing::ExitedWithCode(0), "");
  EXPECT_EXIT(ConvertInCodePage(u"no-such-code-page", u"a"), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Common
