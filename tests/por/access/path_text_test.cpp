#include "por/access/path_text.h"

#include <gtest/gtest.h>

#include "common/text/utf.h"

namespace Por::Util {
namespace {

TEST(PathText, EscapesOnlyTheSeparators) {
  EXPECT_EQ(MakePropertyPath("a.b^c&é"), u".a&d;b&r;c&é");
  EXPECT_EQ(AppendPropertyToPath(u".x.y", ".."), u".x.y.&d;&d;");
  EXPECT_STREQ(ParsePathStep(u"a&d;b&r;c&é").GetName(), "a.b^c&é");
}

TEST(PathText, ReplacingDoesNotSearchWhatItInserted) {
  Common::String text = u"aXa";
  ReplaceAll(text, u"a", u"aa");
  ReplaceAll(text, u"", u"b");
  EXPECT_EQ(text, u"aaXaa");
}

TEST(PathText, TheLastStepIsSplitOff) {
  const struct {
    Common::String path;
    Common::String rest;
    const char* name;
    bool isTrait;
  } cases[] = {
      {u".a.b", u".a", "b", false},
      {u".a^t", u".a", "t", true},
      {u"^t", u"", "t", true},
      {u"b", u"", "b", false},
      {u".a.b&d;c", u".a", "b.c", false},
      {u".a.", u"", "a.", false},
      {u".a..b", u"", "a..b", false},
      {u".a...b", u".a", "..b", false},
      {u"..b", u"", "..b", false},
      {u".", u".", "", false},
      {u"^", u"^", "", false},
      {u"", u"", "", false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(Common::ConvertToUtf8(row.path));
    Common::String path = row.path;
    bool isTrait = false;
    EXPECT_STREQ(PopLastPathStep(path, &isTrait).GetName(), row.name);
    EXPECT_EQ(path, row.rest);
    EXPECT_EQ(isTrait, row.isTrait);
  }
}

}  // namespace
}  // namespace Por::Util
