#include "common/uri/uri_parser.h"

#include <gtest/gtest.h>

namespace Common {
namespace {

// ParseUri() takes all of these for file paths, so only the lexer itself shows the rule.
TEST(UriParser, SchemeHasTwoCharactersAndBeginsWithALetter) {
  EXPECT_EQ(URIParser("\u00C9A_b:x").MatchUri().scheme, u"\u00C9a_b");
  for (const char* text : {"", "a:x", "1a:x", "abc"}) {
    EXPECT_THROW(URIParser(text).MatchUri(), antlr::RecognitionException) << text;
  }
}

TEST(UriParser, ServesAsATokenStream) {
  URIParser parser("abc:/x?q");
  const antlr::RefToken token = parser.nextToken();
  EXPECT_EQ(token->getType(), URIParser::URI);
  EXPECT_EQ(token->getText(), "abc:/x?q");
  EXPECT_TRUE(parser.nextToken()->getType() == antlr::Token::EOF_TYPE);
}

}  // namespace
}  // namespace Common
