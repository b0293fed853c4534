#include "common/uri/query_string.h"

#include <optional>
#include <tuple>

#include <gtest/gtest.h>

#include "common/uri/errors.h"
#include "tests/support/errors.h"

namespace Common {
namespace {

using namespace std::string_view_literals;

TEST(QueryString, IsSplitIntoPairs) {
  const std::pair<StringView, QueryMap> cases[] = {
      {u"", {}},
      {u"PATH=a%20b&WORKGROUP=W", {{u"PATH", u"a b"}, {u"WORKGROUP", u"W"}}},
      {u"a", {{u"a", u""}}},
      {u"=1&b=2", {{u"b", u"2"}}},
      {u"a=1&a=2", {{u"a", u"1"}}},
      {u"a=1=2", {{u"a", u"1=2"}}},
      {u"a&b=1", {{u"a&b", u"1"}}},
      {u"a=1&&b=2", {{u"a", u"1"}, {u"&b", u"2"}}},
      {u"a=1&", {{u"a", u"1"}}},
      {u"a%41=1", {{u"a%41", u"1"}}},
      {u"a=1\0&b=2"sv, {{u"a", u"1"}}},
  };
  for (const auto& [text, expected] : cases) {
    QueryMap pairs = {{u"stale", u"value"}};
    ParseQueryString(text, pairs);
    EXPECT_EQ(pairs, expected);
  }
}

TEST(QueryString, LowerCasesKeysOnRequest) {
  QueryMap pairs;
  ParseQueryString(u"PATH=A&Path=B", pairs, LowerCaseQueryKeys);
  EXPECT_EQ(pairs, (QueryMap{{u"path", u"A"}}));
}

TEST(QueryString, BadValueLeavesThePairsBeforeIt) {
  QueryMap pairs;
  EXPECT_ERROR(Errors::UriInvalidEscape, ParseQueryString(u"a=1&=%zz&c=3", pairs));
  EXPECT_EQ(pairs, (QueryMap{{u"a", u"1"}}));
  EXPECT_ERROR(Errors::UriInvalidEncoding, ParseQueryString(u"PATH=a%00b", pairs));
}

TEST(QueryString, ACheckedValueFailsAtABadValueAnywhere) {
  const std::tuple<StringView, StringView, std::optional<String>> good[] = {
      {u"a=%41&b=2", u"a", u"A"},     {u"a=1&a=2", u"a", u"1"},       {u"a=1&b=2", u"c", std::nullopt},
      {u"=1&a=2", u"", std::nullopt}, {u"a=1\0&b=%zz"sv, u"a", u"1"},
  };
  for (const auto& [text, key, value] : good) {
    EXPECT_EQ(FindCheckedQueryValue(text, key), value);
  }
  // Where ParseQueryString() fails, before the key, after it, in a later value of the key, or in that of an empty one.
  const std::pair<StringView, ErrorCode> bad[] = {
      {u"b=%ff&a=1", Errors::UriInvalidEncoding},
      {u"a=1&b=%zz", Errors::UriInvalidEscape},
      {u"a=1&a=%00", Errors::UriInvalidEncoding},
      {u"=%zz&a=1", Errors::UriInvalidEscape},
  };
  QueryMap pairs;
  for (const auto& [input, code] : bad) {
    const StringView text = input;
    EXPECT_ERROR(code, ParseQueryString(text, pairs));
    EXPECT_ERROR(code, FindCheckedQueryValue(text, u"a"));
    EXPECT_ERROR(code, FindCheckedQueryValue(text, u""));
  }
}

TEST(QueryString, IsBuiltInKeyOrderWithOnlyTheValuesEscaped) {
  EXPECT_EQ(BuildQueryString({}), u"");
  EXPECT_EQ(BuildQueryString({{u"b", u"=/%"}, {u"A", u""}, {u"a b", u"y&z"}}), u"A=&a b=y%26z&b=%3d%2f%25");
}

}  // namespace
}  // namespace Common
