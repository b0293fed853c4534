/*
 * Feeds text through the token parser and checks which callbacks an analyzer receives, and in what
 * order. Most tests go through Analyze(), which turns the callbacks into one string, so that a
 * missing, extra or misplaced event shows up in a single comparison. The rest look at refused
 * separators and at an analyzer that writes its tokens to an iterator.
 */
#include "common/text/token_parser.h"

#include <iterator>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/text/utf.h"
#include "tests/support/errors.h"

namespace Core {
namespace {

using Common::String;
using Common::StringView;

// Writes the events as <[token]separator[token]>.
class EventLog : public TokenAnalyzer {
 public:
  void Begin() override { text += '<'; }
  void Separator(StringView separator) override { text += Common::ConvertToUtf8(separator); }
  void Token(StringView token) override { text += '[' + Common::ConvertToUtf8(token) + ']'; }
  void End() override { text += '>'; }

  std::string text;
};

std::string Analyze(StringView text, const TokenParserOptions& options) {
  EventLog log;
  AnalyzeTokens(text, options, log);
  return log.text;
}

// The order of the list does not decide: & stands before &&, yet &&& splits into && and &, with an
// empty token between them.
TEST(TokenParser, SplitsAtTheLongestSeparator) {
  const std::pair<StringView, const char*> cases[] = {
      {u"", "<>"},
      {u"abc", "<[abc]>"},
      {u"/a//b/", "<[]/[a]/[]/[b]/[]>"},
      {u"x&&y&&&z&", "<[x]&&[y]&&[]&[z]&[]>"},
  };
  for (const auto& [text, events] : cases) {
    EXPECT_EQ(Analyze(text, {{u"/", u"&", u"&&"}, u""}), events);
  }
}

// Empty text gives one empty token here, but no token at all once there is a separator.
TEST(TokenParser, WithoutSeparatorsAnyTextIsOneToken) {
  EXPECT_EQ(Analyze(u"a,b", {}), "<[a,b]>");
  EXPECT_EQ(Analyze(u"", {}), "<[]>");
}

// Escapes pair up from the left and stay in the token. In a^^,b the second is used up by the
// first, so the comma splits; in a^^^,b the third is free to hold the comma.
TEST(TokenParser, EscapeKeepsTheNextSeparatorInTheToken) {
  const std::pair<StringView, const char*> cases[] = {
      {u"", "<>"},
      {u"^", "<[^]>"},
      {u"a,", "<[a],[]>"},
      {u"a^,,b", "<[a^,],[b]>"},
      {u"a^^,b", "<[a^^],[b]>"},
      {u"a^^^,b", "<[a^^^,b]>"},
      {u"a^b,c", "<[a^b],[c]>"},
  };
  for (const auto& [text, events] : cases) {
    EXPECT_EQ(Analyze(text, {{u","}, u"^"}), events);
    // Listing the escape as a separator too must change nothing: its role as escape wins.
    EXPECT_EQ(Analyze(text, {{u",", u"^"}, u"^"}), events);
  }
}

TEST(TokenParser, RefusesSeparatorsThatCannotSplit) {
  EventLog log;
  EXPECT_ERROR(0xE60001, AnalyzeTokens(u"a,b", {{u",", u""}, u""}, log));
  EXPECT_ERROR(0xE60002, TokenScanner(u"a,b", {}, log));
  // Both calls share the log. Together they get no further than one Begin(), with no token and no
  // End().
  EXPECT_EQ(log.text, "<");
}

TEST(TokenParser, ExpressionWriterCollectsTokensOnly) {
  class Writer : public ExpressionWriter<std::back_insert_iterator<std::vector<String>>> {
   public:
    using ExpressionWriter::ExpressionWriter;
    void Token(StringView token) override { Write(token); }
  };
  std::vector<String> tokens;
  Writer writer(std::back_inserter(tokens));
  AnalyzeTokens(u"a/b", {{u"/"}, u""}, writer);
  EXPECT_THAT(tokens, testing::ElementsAre(u"a", u"b"));
}

}  // namespace
}  // namespace Core
