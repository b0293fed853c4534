/*
 * Converts between UTF-16 and UTF-8 and checks both the text and the verdict on whether the input
 * was well formed. Fixed tables cover the edges of each encoded length and the kinds of malformed
 * input, random bytes tie the verdict to a round trip, and the last test covers counts, NULs and
 * null pointers.
 */
#include "common/text/utf.h"

#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace Common {
namespace {

using namespace std::string_view_literals;

// Surrogates without a partner pass through as three bytes each and count as well formed. In the
// last row the pair is in the wrong order, so it stays two separate units.
TEST(Utf, ConvertsBothWays) {
  const struct {
    StringView utf16;
    std::string_view utf8;
  } cases[] = {
      {u"", ""},
      {u"a\x7F\x80z", "a\x7F\xC2\x80z"},
      {u"\x7FF\x800\xFFFF", "\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},
      {u"\xD83D\xDE00\xDBFF\xDFFF", "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
      {u"\xDE00\xD83D", "\xED\xB8\x80\xED\xA0\xBD"},
  };
  for (const auto& [utf16, utf8] : cases) {
    EXPECT_EQ(ConvertToUtf8(utf16), utf8);
    String decoded = u"old";
    EXPECT_TRUE(ConvertUtf8ToUtf16(decoded, utf8.data()));
    EXPECT_EQ(decoded, utf16);
  }
}

// An overlong form is reported but still decoded: E0 81 81 gives 1 * 64 + 1, the letter A. A
// complete sequence above U+10FFFF becomes one U+FFFD, while a broken one gives one for each stray
// byte.
TEST(Utf, ReportsMalformedInputAndGoesOn) {
  const struct {
    const char* utf8;
    StringView utf16;
  } cases[] = {
      {"\xC0\x80z", u"\0z"sv},         {"\xE0\x81\x81", u"A"},          {"\xF0\x8F\xBF\xBF", u"\xFFFF"},
      {"\xE2\x82", u"\xFFFD\xFFFD"},   {"\xE2z\x82", u"\xFFFDz\xFFFD"}, {"\xF4\x90\x80\x80z", u"\xFFFDz"},
      {"\xF8\x80z", u"\xFFFD\xFFFDz"},
  };
  for (const auto& [utf8, utf16] : cases) {
    String decoded;
    EXPECT_FALSE(ConvertUtf8ToUtf16(decoded, utf8));
    EXPECT_EQ(decoded, utf16);
  }
}

TEST(Utf, AnyBytesAreEitherReportedOrConvertBackUnchanged) {
  // The ends of the ranges of lead and continuation bytes. 0xED is missing: two encoded surrogates come back as a pair.
  constexpr std::string_view Bytes = "a\x80\x8F\x90\xA0\xBF\xC1\xC2\xDF\xE0\xEF\xF0\xF4\xF7\xF8";
  // The fixed seed makes a failing input come up again on the next run.
  std::mt19937 random(1);
  for (int round = 0; round < 20000; ++round) {
    // Without a terminator, so that the address sanitizer sees a read past the end.
    std::vector<char> input(1 + random() % 5);
    for (char& byte : input) {
      // The set has no NUL, at which the conversion would stop and leave the rest of the input
      // unchecked.
      byte = Bytes[random() % Bytes.size()];
    }
    String decoded;
    const bool wellFormed = ConvertUtf8ToUtf16(decoded, input.data(), input.size());
    const std::string_view text(input.data(), input.size());
    ASSERT_EQ(ConvertToUtf8(decoded) == text, wellFormed) << testing::PrintToString(text);
  }
}

TEST(Utf, StopsAtTheCountOrTheFirstNul) {
  // The count cuts the pair in half, so the high surrogate is encoded alone.
  EXPECT_EQ(ConvertToUtf8(StringView(u"\xD83D\xDE00", 1)), "\xED\xA0\xBD");
  EXPECT_EQ(ConvertToUtf16(std::string_view("\xC3\xA9", 1)), u"\xFFFD");
  EXPECT_EQ(ConvertToUtf8(u"a\0b"sv), "a");
  EXPECT_EQ(ConvertToUtf16("a\0b"sv), u"a");
  EXPECT_EQ(MakeUtf8String(nullptr), "");
  EXPECT_EQ(MakeUtf16String(nullptr), u"");
}

}  // namespace
}  // namespace Common
