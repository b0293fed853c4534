#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <antlr/CharScanner.hpp>

#include "common/uri/text_input_buffer.h"
#include "common/uri/uri_parts.h"

namespace Common {

struct URIParserTokenTypes {
  static constexpr int URI = 4;
};

// The lexer behind ParseUri(), over UTF-8 bytes. Its grammar is a lenient form of RFC 3986:
//
//   URI        = SCHEME ":" HIER_PART [ "?" QUERY ] [ "#" QUERY ]
//   SCHEME     = LETTER 1*( LETTER / DIGIT / "+" / "-" / "." / "_" )
//   HIER_PART  = SLASH SLASH AUTHORITY [ SLASH PATH ] / PATH
//   AUTHORITY  = [ NAME *( ":" NAME ) "@" ] HOST [ ":" *DIGIT ]
//   HOST       = OCTET "." OCTET "." OCTET "." OCTET / "[" "]" / NAME
//   OCTET      = 1*3DIGIT, at most 255
//   NAME       = *( UNRESERVED / SUB_DELIMS / "%" HEXDIG HEXDIG )
//   PATH       = *( NAME / ":" / "@" / SLASH )
//   QUERY      = *( PATH / "?" )
//   SLASH      = "/" / "\"
//   LETTER     = ALPHA / %x80-FF
//   UNRESERVED = LETTER / DIGIT / "-" / "." / "_" / "~" / " "
//   SUB_DELIMS = "!" / "$" / "&" / "'" / "(" / ")" / "*" / "+" / "," / ";" / "=" / "|"
//
// Repetitions are greedy, and the first alternative that fits is final: the host of "abc://1.2.3.4.5" is "1.2.3.4".
//
// It is written by hand because a generated lexer collects no text while it guesses, and so cannot tell there whether
// an octet is in range.
class URIParser final : public antlr::CharScanner, public URIParserTokenTypes {
 public:
  // Borrows the text.
  explicit URIParser(std::string_view text);

  // Consumes as much as fits the rule URI. Throws an antlr::RecognitionException, or Errors::UriInvalidEncoding.
  UriParts MatchUri();

  // What has not been consumed.
  std::string_view GetRest() const noexcept { return input_.GetRest(); }

  // Each token is one URI.
  antlr::RefToken nextToken() override;
  bool getCaseSensitiveLiterals() const override { return true; }

 private:
  // A set of kinds of characters, such as all that a path may hold.
  using CharacterSet = unsigned;

  String MatchScheme();
  void MatchAuthority(UriParts& parts);
  std::string_view MatchHost();
  std::int32_t MatchPort();
  std::string_view MatchRun(CharacterSet set);
  bool MatchOptional(char character);

  enum class Letters { AsWritten, InLowerCase };

  // Decodes a part of the text, which it holds escaped. Where the part is not UTF-8, the error quotes what
  // RemovePassword() leaves of it in the whole text.
  String Decode(std::string_view part, Letters letters = Letters::AsWritten) const;

  // Fails over the next character.
  [[noreturn]] void ThrowNoViableAlternative();

  TextInputBuffer input_;
};

}  // namespace Common
