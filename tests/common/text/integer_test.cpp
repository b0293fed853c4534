#include "common/text/integer.h"

#include <gtest/gtest.h>

#include "common/text/utf.h"

namespace Common {
namespace {

TEST(ParseInteger, ReadsDecimalHexadecimalAndOtherRadixes) {
  const struct {
    const char16_t* text;
    unsigned radix;
    std::uint64_t value;
  } cases[] = {{u" 42 ", 10, 42},
               {u"0x1F", 10, 31},
               {u"1fH ", 10, 31},
               {u"00X1", 10, 1},
               {u"101", 2, 5},
               {u"hx", 36, 645},
               {u"18446744073709551615", 10, UINT64_MAX}};
  for (const auto& [text, radix, expected] : cases) {
    std::uint64_t value = 7;
    EXPECT_TRUE(ParseInteger(value, text, radix)) << ConvertToUtf8(text);
    EXPECT_EQ(value, expected);
  }
}

TEST(ParseInteger, RefusesBadSyntaxAndOverflow) {
  for (const char16_t* text : {u"", u" ", u"1F", u"0x", u"x1", u"h", u"1x1", u"0x1h", u"-1", u"4 2", u"1 h", u"\x141h",
                               u"18446744073709551616", u"99999999999999999999"}) {
    std::uint64_t value = 0;
    EXPECT_FALSE(ParseInteger(value, text)) << ConvertToUtf8(text);
  }
}

TEST(ParseInteger, AFailureLeavesWhatWasReadSoFar) {
  const std::pair<const char16_t*, std::uint64_t> cases[] = {
      {u"", 7}, {u" ", 0}, {u"12!", 12}, {u"18446744073709551616", 18446744073709551610U}};
  for (const auto& [text, expected] : cases) {
    std::uint64_t value = 7;
    EXPECT_FALSE(ParseInteger(value, text));
    EXPECT_EQ(value, expected) << ConvertToUtf8(text);
  }
}

TEST(FormatDecimal, WritesFromOneToTenDigits) {
  char16_t buffer[DecimalBufferSize];
  FormatDecimal(buffer, UINT32_MAX);
  EXPECT_EQ(String(buffer), u"4294967295");
  FormatDecimal(buffer, 0);
  EXPECT_EQ(String(buffer), u"0");
}

}  // namespace
}  // namespace Common
