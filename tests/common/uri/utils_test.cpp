#include "common/uri/utils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/assertion_recorder.h"
#include "tests/support/errors.h"

namespace Common::UriUtils {
namespace {

using namespace std::string_view_literals;
using Testing::ErrorThrownBy;

TEST(UriEscaping, EachFlagKeepsItsOwnCharacters) {
  const std::pair<EscapeFlags, const char*> cases[] = {
      {0x000, "%2f%5c%3f%3a%26%3d%2b%40%25%3b"}, {0x001, "/\\%3f%3a%26%3d%2b%40%25%3b"},
      {0x002, "%2f%5c?%3a%26%3d%2b%40%25%3b"},   {0x004, "%2f%5c%3f:%26%3d%2b%40%25%3b"},
      {0x008, "%2f%5c%3f%3a&%3d%2b%40%25%3b"},   {0x010, "%2f%5c%3f%3a%26=%2b%40%25%3b"},
      {0x020, "%2f%5c%3f%3a%26%3d+%40%25%3b"},   {0x040, "%2f%5c%3f%3a%26%3d%2b@%25%3b"},
      {0x080, "%2f%5c%3f%3a%26%3d%2b%40%%3b"},   {0x100, "%2f%5c%3f%3a%26%3d%2b%40%25;"},
  };
  for (const auto& [flags, escaped] : cases) {
    EXPECT_EQ(Escape("/\\?:&=+@%;", flags), escaped) << flags;
  }
}

TEST(UriEscaping, NoFlagAffectsTheOtherCharacters) {
  for (const EscapeFlags flags : {0U, ~0U}) {
    EXPECT_EQ(Escape("AZaz09!$'()*,-._~|", flags), "AZaz09!$'()*,-._~|");
    EXPECT_EQ(Escape(" \"#<>[]^`{}\x1F\x7F\x80\xFF\0"sv, flags), "%20%22%23%3c%3e%5b%5d%5e%60%7b%7d%1f%7f%80%ff%00");
  }
}

TEST(UriEscaping, TextIsEscapedAsUtf8AndReadBack) {
  const std::pair<StringView, StringView> cases[] = {
      {u"", u""},
      {u"C:\\a b", u"C%3a\\a%20b"},
      {u"caf\u00E9/\u0141", u"caf%c3%a9/%c5%81"},
      {u"\U0001F600", u"%f0%9f%98%80"},
      {u"\xD83D", u"%ed%a0%bd"},
  };
  for (const auto& [text, escaped] : cases) {
    EXPECT_EQ(EscapeText(text, KeepSlashes), escaped);
    EXPECT_EQ(UnescapeText(escaped), text);
  }
}

TEST(UriEscaping, TextEndsAtANulUnit) {
  EXPECT_EQ(EscapeText(u"a\0b"sv, KeepNone), u"a");
  EXPECT_EQ(UnescapeText(u"a\0b"sv), u"a");
  EXPECT_EQ(UnescapeText(u"%61\0%zz"sv), u"a");
}

TEST(UriEscaping, OnlyCompleteEscapesAreDecoded) {
  const std::pair<const char*, std::string_view> cases[] = {
      {"%41%4a%4A", "AJJ"}, {"100%", "100%"}, {"%4", "%4"}, {"%2541", "%41"}, {"a+b", "a+b"}, {"%00%ff", "\0\xFF"sv},
  };
  for (const auto& [escaped, bytes] : cases) {
    EXPECT_EQ(Unescape(escaped), bytes);
  }
}

TEST(UriEscaping, MalformedEscapeNamesItsFirstBadByte) {
  const std::pair<const char*, StringView> cases[] = {{"%zy", u"z"}, {"%4G", u"G"}, {"%\xC3\xA9", u"\u00C3"}};
  for (const auto& row : cases) {
    const Error error = ErrorThrownBy([&] { return Unescape(row.first); });
    EXPECT_EQ(error.GetCode(), 0x260005U);
    EXPECT_EQ(ViewOf(error.GetWideTextProperty("symbol")), row.second);
  }
}

TEST(UriEscaping, DecodedBytesMustBeUtf8WithoutANul) {
  const std::pair<StringView, const char*> cases[] = {{u"a%ffb",
                                                       "a\xFF"
                                                       "b"},
                                                      {u"%c0%af", "\xC0\xAF"},
                                                      {u"secret.txt%00.jpg", "secret.txt"}};
  for (const auto& row : cases) {
    const Error error = ErrorThrownBy([&] { return UnescapeText(row.first); });
    EXPECT_EQ(error.GetCode(), 0x260003U);
    EXPECT_STREQ(error.GetTextProperty("string"), row.second);
  }
}

TEST(UriEscaping, ValueThatIsNoDigitIsReported) {
  const Testing::AssertionRecorder assertions;
  EXPECT_EQ(HexDigitToString(15), "f");
  EXPECT_EQ(HexDigitToString(16), "0");
  EXPECT_THAT(assertions.Conditions(), testing::ElementsAre("false"));
}

}  // namespace
}  // namespace Common::UriUtils
