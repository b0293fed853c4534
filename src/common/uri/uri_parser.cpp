#include "common/uri/uri_parser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <string>
#include <utility>

#include <antlr/NoViableAltForCharException.hpp>
#include <antlr/SemanticException.hpp>

#include "common/error/error.h"
#include "common/error/location.h"
#include "common/text/ascii.h"
#include "common/text/utf.h"
#include "common/uri/errors.h"
#include "common/uri/remove_password.h"
#include "common/uri/utils.h"

namespace Common {
namespace {

// The kinds of characters. A character may be of several.
constexpr unsigned Letter = 0x01;
constexpr unsigned Digit = 0x02;
constexpr unsigned SchemeMark = 0x04;
constexpr unsigned NameMark = 0x08;
constexpr unsigned Colon = 0x10;
constexpr unsigned PathMark = 0x20;
constexpr unsigned QuestionMark = 0x40;
// Not a character but three: "%" and two hexadecimal digits.
constexpr unsigned Escapes = 0x80;

constexpr unsigned SchemeSet = Letter | Digit | SchemeMark;
constexpr unsigned NameSet = Letter | Digit | NameMark | Escapes;
constexpr unsigned UserInfoSet = NameSet | Colon;
constexpr unsigned PathSet = UserInfoSet | PathMark;
constexpr unsigned QuerySet = PathSet | QuestionMark;

constexpr auto KindsOfByte = [] {
  std::array<unsigned, 256> kinds{};
  for (std::size_t byte = 0; byte < kinds.size(); ++byte) {
    kinds[byte] = byte >= 0x80 || IsAsciiLetter(static_cast<int>(byte)) ? Letter : 0;
  }
  const auto add = [&kinds](unsigned kind, std::string_view characters) {
    for (const char character : characters) {
      kinds[static_cast<unsigned char>(character)] |= kind;
    }
  };
  add(Digit, "0123456789");
  add(SchemeMark, "+-._");
  add(NameMark, "-._~ !$&'()*+,;=|");
  add(Colon, ":");
  add(PathMark, "@/\\");
  add(QuestionMark, "?");
  return kinds;
}();

bool IsIn(unsigned set, int character) noexcept {
  return character != EOF && (KindsOfByte[static_cast<std::size_t>(character)] & set) != 0;
}

bool StartsWithEscape(std::string_view text) noexcept {
  return text.size() >= 3 && text[0] == '%' && IsHexDigit(text[1]) && IsHexDigit(text[2]);
}

// The functions named Measure look ahead: they return the length of what a rule would consume at the start of `text`.

std::size_t MeasureRun(std::string_view text, unsigned set) noexcept {
  std::size_t length = 0;
  while (length < text.size()) {
    if (IsIn(set, static_cast<unsigned char>(text[length]))) {
      ++length;
    } else if ((set & Escapes) != 0 && StartsWithEscape(text.substr(length))) {
      length += 3;
    } else {
      break;
    }
  }
  return length;
}

// False without digits as well.
bool IsIPV4Octet(std::string_view digits) noexcept {
  std::uint8_t octet = 0;
  return std::from_chars(digits.data(), digits.data() + digits.size(), octet).ec == std::errc();
}

// 0 if there is no address.
std::size_t MeasureIPV4Address(std::string_view text) noexcept {
  std::size_t length = 0;
  for (int octet = 0; octet < 4; ++octet) {
    if (octet > 0 && !text.substr(length++).starts_with('.')) {
      return 0;
    }
    const std::size_t digits = MeasureRun(text.substr(length, 3), Digit);
    if (!IsIPV4Octet(text.substr(length, digits))) {
      return 0;
    }
    length += digits;
  }
  return length;
}

// Lower-casing comes before decoding, so letters that are written as escapes keep their case.
std::string InLowerCase(std::string bytes) {
  std::transform(bytes.begin(), bytes.end(), bytes.begin(), ToLowerAscii<char>);
  return bytes;
}

// The constructor of the scanner that takes the buffer itself leaks the state if memory runs out halfway.
antlr::LexerSharedInputState MakeInputState(antlr::InputBuffer& input) {
  auto state = std::make_unique<antlr::LexerInputState>(input);
  const antlr::LexerSharedInputState shared(state.get());
  static_cast<void>(state.release());
  return shared;
}

}  // namespace

URIParser::URIParser(std::string_view text)
    : CharScanner(antlr::LexerSharedInputState(), /*case_sensitive=*/true), input_(text) {
  inputState = MakeInputState(input_);
  // The rules take their texts straight from the input.
  saveConsumedInput = false;
}

UriParts URIParser::MatchUri() {
  UriParts parts;
  parts.scheme = MatchScheme();
  match(':');

  const bool hasAuthority = UriUtils::IsSlash(LA(1)) && UriUtils::IsSlash(LA(2));
  if (hasAuthority) {
    input_.Take(2);
    MatchAuthority(parts);
  }
  if (!hasAuthority || UriUtils::IsSlash(LA(1))) {
    parts.path = Decode(MatchRun(PathSet));
  }
  if (MatchOptional('?')) {
    parts.query = Decode(MatchRun(QuerySet));
  }
  if (MatchOptional('#')) {
    parts.fragment = Decode(MatchRun(QuerySet));
  }
  return parts;
}

antlr::RefToken URIParser::nextToken() {
  if (LA(1) == EOF_CHAR) {
    return makeToken(antlr::Token::EOF_TYPE);
  }
  const std::string_view start = GetRest();
  MatchUri();
  antlr::RefToken token = makeToken(URI);
  token->setText(std::string(start.substr(0, start.size() - GetRest().size())));
  return token;
}

String URIParser::MatchScheme() {
  if (!IsIn(Letter, LA(1))) {
    ThrowNoViableAlternative();
  }
  const std::string_view scheme = MatchRun(SchemeSet);
  if (scheme.size() < 2) {
    ThrowNoViableAlternative();
  }
  return Decode(scheme, Letters::InLowerCase);
}

void URIParser::MatchAuthority(UriParts& parts) {
  if (GetRest().substr(MeasureRun(GetRest(), UserInfoSet)).starts_with('@')) {
    parts.user = Decode(MatchRun(NameSet));
    // The password is dropped.
    MatchRun(UserInfoSet);
    match('@');
  }
  parts.host = Decode(MatchHost(), Letters::InLowerCase);
  if (MatchOptional(':')) {
    parts.port = MatchPort();
  }
}

std::string_view URIParser::MatchHost() {
  if (const std::size_t length = MeasureIPV4Address(GetRest()); length != 0) {
    return input_.Take(length);
  }
  if (const std::string_view literal = GetRest().substr(0, 2); MatchOptional('[')) {
    match(']');
    return literal;
  }
  const std::size_t length = MeasureRun(GetRest(), NameSet);
  if (GetRest().substr(length).starts_with('%')) {
    ThrowNoViableAlternative();
  }
  return input_.Take(length);
}

std::int32_t URIParser::MatchPort() {
  const std::string_view digits = MatchRun(Digit);
  // Without digits the port stays 0.
  std::uint32_t port = 0;
  const std::errc error = std::from_chars(digits.data(), digits.data() + digits.size(), port).ec;
  if (error == std::errc::result_out_of_range || static_cast<std::int32_t>(port) == UriParts::NoPort) {
    throw antlr::SemanticException("port out of range");
  }
  return static_cast<std::int32_t>(port);
}

std::string_view URIParser::MatchRun(CharacterSet set) {
  const std::string_view run = input_.Take(MeasureRun(GetRest(), set));
  // A "%" at which such a run stops begins a malformed escape. The failure names the character that spoils it.
  if ((set & Escapes) != 0 && MatchOptional('%')) {
    if (IsHexDigit(LA(1))) {
      consume();
    }
    ThrowNoViableAlternative();
  }
  return run;
}

bool URIParser::MatchOptional(char character) {
  if (LA(1) != character) {
    return false;
  }
  consume();
  return true;
}

String URIParser::Decode(std::string_view part, Letters letters) const {
  const bool inLowerCase = letters == Letters::InLowerCase;
  try {
    return inLowerCase ? UriUtils::ToString(UriUtils::Unescape(InLowerCase(std::string(part))))
                       : UriUtils::UnescapeText(part);
  } catch (const Error& error) {
    if (error.GetCode() != Errors::UriInvalidEncoding) {
      throw;
    }
  }
  // The part may lie inside an authority whose password reaches into it, written as escapes.
  const std::string_view text = input_.GetText();
  const String kept =
      RemovePasswordFromPart(WidenAscii(text), static_cast<std::size_t>(part.data() - text.data()), part.size());
  std::string bytes(kept.begin(), kept.end());
  UriUtils::ThrowInvalidEncoding(UriUtils::Unescape(inLowerCase ? InLowerCase(std::move(bytes)) : std::move(bytes)),
                                 QUARRIN_HERE);
}

void URIParser::ThrowNoViableAlternative() {
  throw antlr::NoViableAltForCharException(LA(1), this);
}

}  // namespace Common
