/*
 * Turns location text into UriParts and back, and keeps a parsed location in Uri. ParseUri() first
 * brings the text into an escaped UTF-8 form, then has URIParser match it and insists that nothing
 * is left over. UnparseUri() joins the parts again. Uri::ToString() ties the two together: after a
 * change it parses the joined text, and a flag under the mutex spares later calls that check.
 */
#include "common/uri/uri.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <utility>

#include <antlr/ANTLRException.hpp>

#include "common/error/make_error.h"
#include "common/text/ascii.h"
#include "common/text/integer.h"
#include "common/text/lower_case.h"
#include "common/text/utf.h"
#include "common/uri/errors.h"
#include "common/uri/remove_password.h"
#include "common/uri/uri_parser.h"
#include "common/uri/utils.h"

namespace Common {
namespace {

using namespace UriUtils;

// "%" is kept so that escapes already typed stay as they are. "#" has no flag here, so it becomes
// "%23" and cannot start a fragment.
constexpr EscapeFlags TypedUriFlags = KeepSlashes | KeepQuestionMark | KeepColon | KeepAt | KeepPercent;
// "@", ":" and the slashes are escaped in a user or host, so a user "a@b" is written "a%40b" and
// does not end early.
constexpr EscapeFlags AuthorityFlags = KeepAmpersand | KeepEquals | KeepPlus;
constexpr EscapeFlags QueryFlags = KeepSlashes | KeepQuestionMark | KeepColon;

bool IsUnixPath(StringView text) {
  return text.starts_with(u'/') && !text.starts_with(u"//");
}

bool IsDriveLetterPath(StringView text) {
  return text.size() >= 2 && IsAsciiLetter(text[0]) && text[1] == u':';
}

// `text` must not be empty. A drive letter is ruled out first, or "C:/a" would have the scheme
// "C"; "dir/a:b" has none because the slash comes before the colon.
bool HasScheme(StringView text) {
  if (!IsAsciiLetter(text.front()) || IsDriveLetterPath(text)) {
    return false;
  }
  const auto end = std::find_if_not(text.begin(), text.end(), [](char16_t unit) {
    return IsAsciiLetter(unit) || IsAsciiDigit(unit) || unit == u'+' || unit == u'-' || unit == u'.';
  });
  return end != text.end() && *end == u':';
}

// Any path but a Unix one may have a drive letter, whose colon must survive.
EscapeFlags GetPathFlags(StringView path) {
  return IsUnixPath(path) ? KeepSlashes : KeepSlashes | KeepColon;
}

// The UTF-8 text for the lexer. `text` is not empty.
std::string ToUriForm(StringView text) {
  std::string uri;
  if (!HasScheme(text)) {
    uri = "file:";
    // "%" is not kept, so a file named "a%20b" becomes "file:a%2520b" and gets its own name back
    // when decoded.
    AppendEscaped(uri, text, GetPathFlags(text));
  } else if (StartsWithNoCase(text, u"smb:") || StartsWithNoCase(text, u"ftp:")) {
    AppendEscaped(uri, text, TypedUriFlags);
  } else {
    uri = ToUtf8(text);
  }
  return uri;
}

void AppendAuthority(String& text, const UriParts& parts) {
  text += u"//";
  if (!parts.user.empty()) {
    AppendEscaped(text, parts.user, AuthorityFlags);
    text += u'@';
  }
  AppendEscaped(text, parts.host, AuthorityFlags);
  if (parts.port != UriParts::NoPort) {
    // Zeroed, because the digits are appended up to the first NUL.
    std::array<char16_t, DecimalBufferSize> digits{};
    FormatDecimal(digits, static_cast<std::uint32_t>(parts.port));
    text += u':';
    text += digits.data();
  }
}

void AppendSuffix(String& text, char16_t delimiter, StringView suffix) {
  if (!suffix.empty()) {
    text += delimiter;
    AppendEscaped(text, suffix, QueryFlags);
  }
}

// Enough for the text of most URIs: their parts, the delimiters and a few escapes.
std::size_t EstimateLength(const UriParts& parts) {
  constexpr std::size_t Allowance = 16;
  return parts.scheme.size() + parts.user.size() + parts.host.size() + parts.path.size() + parts.query.size() +
         parts.fragment.size() + Allowance;
}

// What an error may say of the byte at which the lexer stopped: nothing where that lies in a password.
String QuoteFailure(std::string_view bytes, std::size_t offset, std::string_view quote) {
  // Widened byte by byte rather than decoded, so that `offset`, which counts bytes, still points
  // at the same place after a multi-byte character.
  String quoted = WidenAscii(bytes);
  if (offset < quoted.size() && IsPartOfPassword(quoted, offset)) {
    quoted.clear();
  } else {
    quoted = WidenAscii(quote);
  }
  return quoted;
}

}  // namespace

UriParts ParseUri(StringView text) {
  if (text.empty()) {
    throw MakeError(Errors::UriEmpty, MessageKey::UriEmpty, QUARRIN_HERE);
  }
  // Each way into URI form would end the text there, and so name another location.
  RefuseNul(text);
  // The messages do not quote the text, which may hold a password.
  const std::string bytes = ToUriForm(text);
  URIParser parser(bytes);
  // The rest is always the tail of `bytes`, so with 5 of 20 bytes left the parser stands at 15. It
  // is worked out only when an error needs it.
  const auto stoppedAt = [&] { return bytes.size() - parser.GetRest().size(); };
  try {
    UriParts parts = parser.MatchUri();
    if (!parser.GetRest().empty()) {
      throw MakeErrorWithProperty(Errors::UriSyntax, GetLocalizedText(MessageKey::UriUnexpectedCharacter), QUARRIN_HERE,
                                  "string", QuoteFailure(bytes, stoppedAt(), parser.GetRest().substr(0, 1)));
    }
    return parts;
  } catch (const antlr::ANTLRException& failure) {
    // A failure names the character at which it stopped.
    throw MakeErrorWithProperty(Errors::UriSyntax, GetLocalizedText(MessageKey::UriSyntaxError), QUARRIN_HERE, "string",
                                QuoteFailure(bytes, stoppedAt(), failure.getMessage()));
  }
}

String UnparseUri(const UriParts& parts) {
  String text;
  if (parts.scheme.empty()) {
    return text;
  }
  text.reserve(EstimateLength(parts));
  text += parts.scheme;
  text += u':';

  const StringView path = parts.path;
  if (!parts.host.empty()) {
    AppendAuthority(text, parts);
    // Without this slash the host "a" and the path "b" would run together as "//ab".
    if (!path.empty() && !IsSlash(path[0])) {
      text += u'/';
    }
  } else if (path.size() >= 2 && IsSlash(path[0]) && IsSlash(path[1])) {
    throw MakeErrorWithProperty(Errors::UriPathNeedsHost, GetLocalizedText(MessageKey::UriPathNeedsHost), QUARRIN_HERE,
                                "string", RemovePassword(path));
  }
  AppendEscaped(text, path, GetPathFlags(path));
  AppendSuffix(text, u'?', parts.query);
  AppendSuffix(text, u'#', parts.fragment);
  return text;
}

Uri::Uri(StringView text) : parts_(ParseUri(text)) {}

// The parts need no lock, as only operations with exclusive access change them. The flag does,
// since ToString() on another thread may be clearing it.
Uri::Uri(const Uri& other) : parts_(other.parts_) {
  const std::lock_guard lock(other.mutex_);
  revalidate_ = other.revalidate_;
}

Uri::Uri(Uri&& other) noexcept {
  *this = std::move(other);
}

Uri& Uri::operator=(Uri&& other) noexcept {
  if (this != &other) {
    parts_ = std::exchange(other.parts_, UriParts());
    // With the flag set, the emptied `other` has its empty text parsed by ToString(), which is
    // what throws.
    revalidate_ = std::exchange(other.revalidate_, true);
  }
  return *this;
}

void Uri::SetQuery(String query) noexcept {
  parts_.query = std::move(query);
  revalidate_ = true;
}

void Uri::SetFragment(String fragment) noexcept {
  parts_.fragment = std::move(fragment);
  revalidate_ = true;
}

String Uri::ToString() const {
  String text = UnparseUri(parts_);
  const std::lock_guard lock(mutex_);
  // The flag is cleared only once the parse has succeeded, so a text that fails throws again on
  // every call until the parts change.
  if (revalidate_) {
    static_cast<void>(ParseUri(text));
    revalidate_ = false;
  }
  return text;
}

}  // namespace Common
