#include "common/text/format.h"

#include <gtest/gtest.h>

namespace Common {
namespace {

TEST(Format, FillsPlaceholdersUntilOneHasNoArgument) {
  const struct {
    StringView pattern;
    StringView expected;
  } cases[] = {
      {u"{1}{0}{0}", u"{0}aa"},
      {u"{01}.", u"{0}."},
      {u"{{0}} {x} { 0} {} {0x} {0", u"{a} {x} { 0} {} {0x} {0"},
      {u"{0}{2}{0}", u"a{2}{0}"},
      {u"{18446744073709551616}{0}", u"{18446744073709551616}{0}"},
  };
  for (const auto& [pattern, expected] : cases) {
    EXPECT_EQ(Format(pattern, {u"a", u"{0}"}), expected);
  }
}

TEST(Format, TakesBothEncodingsAndNumbers) {
  EXPECT_EQ(Format(u"{0} {1} {2} {3}", String(u"é"), std::string("\xC3\xA9"), UINT64_MAX, -1),
            u"é é 18446744073709551615 -1");
}

TEST(Format, CountsNullTextsAsEmpty) {
  constexpr const char16_t* None = nullptr;
  EXPECT_EQ(Format(None, "unused"), u"");
  EXPECT_EQ(Format(u"<{0}>", None), u"<>");
}

}  // namespace
}  // namespace Common
