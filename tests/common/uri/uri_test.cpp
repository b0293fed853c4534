#include "common/uri/uri.h"

#include <ostream>
#include <random>

#include <gtest/gtest.h>

#include "common/text/utf.h"
#include "common/uri/errors.h"
#include "tests/support/errors.h"

namespace Common {

void PrintTo(const UriParts& parts, std::ostream* stream) {
  *stream << ConvertToUtf8(parts.scheme + u"|" + parts.user + u"|" + parts.host) << '|' << parts.port << '|'
          << ConvertToUtf8(parts.path + u"|" + parts.query + u"|" + parts.fragment);
}

namespace {

using namespace std::string_view_literals;
using Testing::ErrorThrownBy;

// Each row is a text and its parts, as scheme|user|host|port|path|query|fragment.
void ExpectParts(std::initializer_list<std::pair<StringView, const char*>> cases) {
  for (const auto& [text, parts] : cases) {
    EXPECT_EQ(testing::PrintToString(ParseUri(text)), parts) << ConvertToUtf8(text);
  }
}

TEST(ParseUri, TextWithoutASchemeIsAFilePath) {
  ExpectParts({
      {u"/", "file|||-1|/||"},
      {u"/tmp/a:b 100%?#", "file|||-1|/tmp/a:b 100%?#||"},
      {u"C:\\Data\\x.txt", "file|||-1|C:\\Data\\x.txt||"},
      {u"c:", "file|||-1|c:||"},
      {u"\\\\Server\\share\\dir", "file||server|-1|\\share\\dir||"},
      {u"//server:1/share", "file||server|1|/share||"},
      {u"docs/read:me", "file|||-1|docs/read:me||"},
      {u"readme", "file|||-1|readme||"},
      {u"a_b:c", "file|||-1|a_b:c||"},
      {u"1a:c", "file|||-1|1a:c||"},
  });
}

TEST(ParseUri, SmbAndFtpTextsAreTakenAsTyped) {
  ExpectParts({
      {u"SMB://HOST/Share/a b#1[\u00E9]", "smb||host|-1|/Share/a b#1[\u00E9]||"},
      {u"smb://Admin:se:cret@Server:445/a%20b?x=1#2", "smb|Admin|server|445|/a b|x=1#2|"},
      {u"Ftp://host/a#b", "ftp||host|-1|/a#b||"},
      {u"smbx://host/a#b", "smbx||host|-1|/a||b"},
  });
}

TEST(ParseUri, FollowsTheGrammar) {
  ExpectParts({
      {u"abc:", "abc|||-1|||"},
      {u"A1+-.:x/y@z", "a1+-.|||-1|x/y@z||"},
      {u"abc:/x%41y \u00E9?q%3d#f%23", "abc|||-1|/xAy \u00E9|q=|f#"},
      {u"abc://", "abc|||-1|||"},
      {u"abc:///x//", "abc|||-1|/x//||"},
      {u"abc:/\\host\\dir", "abc||host|-1|\\dir||"},
      {u"abc://h?a?b/c#f?g/", "abc||h|-1||a?b/c|f?g/"},
      {u"abc://H%41\u00C9!$&'()*+,;=~_/", "abc||hA\u00C9!$&'()*+,;=~_|-1|/||"},
      {u"abc://us%40er@:80/x", "abc|us@er||80|/x||"},
      {u"abc://@h/a@b", "abc||h|-1|/a@b||"},
      {u"abc://192.068.001.20:8/", "abc||192.068.001.20|8|/||"},
      {u"abc://256.1.1.1/", "abc||256.1.1.1|-1|/||"},
      {u"abc://1.2.3.456.x/", "abc||1.2.3.456.x|-1|/||"},
      {u"abc://1.2.3", "abc||1.2.3|-1|||"},
      {u"abc://[]/x", "abc||[]|-1|/x||"},
  });
}

TEST(ParseUri, PortMustFitIn32Bits) {
  ExpectParts({
      {u"ftp://host:/pub", "ftp||host|0|/pub||"},
      {u"ftp://host:000000000000000000000099999", "ftp||host|99999|||"},
      {u"ftp://host:4294967294", "ftp||host|-2|||"},
  });
  for (const StringView text : {u"ftp://h:4294967295", u"ftp://h:4294967297", u"ftp://h:99999999999999999999/"}) {
    EXPECT_ERROR(Errors::UriSyntax, ParseUri(text));
  }
}

TEST(ParseUri, SyntaxErrorSaysWhatIsWrong) {
  const std::pair<StringView, StringView> cases[] = {
      {u"abc://1.2.3.4.5/", u"."},
      {u"abc://1.2.3.1234/", u"4"},
      {u"abc:/x#y#z", u"#"},
      {u"abc:/a[b", u"["},
      {u"abc://host:share", u"s"},
      {u"abc://a@b@c", u"@"},
      {u"abc://h:1\u00E9", u"\u00C3"},
      {u"abc://[::1]/", u"expecting '']'', found '':''"},
      {u"smb://host/100%", u"unexpected char: EOF"},
      {u"abc:?%4z", u"unexpected char: 'z'"},
      {u"abc://h%zz/", u"unexpected char: 'h'"},
      // Where the byte lies in a password, nothing is quoted; outside one, it still is.
      {u"smb://u:Q%zz@h/x", u""},
      {u"smb://u:%4@h", u""},
      {u"abc://u:p[w@h/x", u""},
      {u"abc://h/x?smb://u:Q%zz@h", u""},
      {u"abc://u:p@h/x[y", u"["},
      {u"abc://u:p@h%zz/", u"unexpected char: 'h'"},
      {u"abc://h/x?smb://u@h%zz", u"unexpected char: 'z'"},
  };
  for (const auto& row : cases) {
    const Error error = ErrorThrownBy([&] { return ParseUri(row.first); });
    EXPECT_EQ(error.GetCode(), 0x260002U) << ConvertToUtf8(row.first);
    EXPECT_EQ(ViewOf(error.GetWideTextProperty("string")), row.second) << ConvertToUtf8(row.first);
  }
}

TEST(ParseUri, RefusesEmptyAndUndecodableTexts) {
  EXPECT_ERROR(0x260001, ParseUri(u""));
  for (const StringView text : {u"abc:/%ff", u"smb://host/a%00b", u"abc://h%00/", u"abc://%ff@h", u"abc:?%00"}) {
    EXPECT_ERROR(0x260003, ParseUri(text));
  }
}

TEST(ParseUri, RefusesARawNulAsItRefusesAnEscapedOne) {
  // Each would otherwise stand for the text before the NUL. The quote ends there, without the password.
  const std::pair<StringView, const char*> cases[] = {
      {u"smb://h/share/a\0b"sv, "smb://h/share/a"},
      {u"abc:/a\0[b"sv, "abc:/a"},
      {u"/tmp/a\0b"sv, "/tmp/a"},
      {u"\0"sv, ""},
      {u"smb://ann:se\0cr\0et@h/x"sv, "smb://ann@h/x"},
  };
  for (const auto& row : cases) {
    const Error error = ErrorThrownBy([&] { return ParseUri(row.first); });
    EXPECT_EQ(error.GetCode(), 0x260003U) << ConvertToUtf8(row.first);
    EXPECT_STREQ(error.GetTextProperty("string"), row.second);
  }
  EXPECT_ERROR(Errors::UriInvalidEncoding, Uri(u"smb://h/share/a\0b"sv));
}

TEST(ParseUri, QuotesAnUndecodablePartWithoutWhatTheTextLosesAsAPassword) {
  // A part is quoted decoded, and an escaped "@" in a host ends a password only in the text around it.
  const std::pair<StringView, const char*> cases[] = {
      {u"smb://ann%3ASECRET%40host%ff/share", "ann@host\xFF"},
      {u"smb://ann%3ASE%ffCRET%40host/share", "ann@host"},
      {u"abc://h/x,//ann:SECRET@h%ff", "/x,//ann@h\xFF"},
      {u"abc://Ann%3AB%ff@host", "Ann:B\xFF"},
      {u"abc://HOST%ff/", "host\xFF"},
      {u"abc:/x?a=%c0%af", "a=\xC0\xAF"},
  };
  for (const auto& row : cases) {
    const Error error = ErrorThrownBy([&] { return ParseUri(row.first); });
    EXPECT_EQ(error.GetCode(), 0x260003U) << ConvertToUtf8(row.first);
    EXPECT_STREQ(error.GetTextProperty("string"), row.second) << ConvertToUtf8(row.first);
  }
}

TEST(ParseUri, AnyTextGivesPartsThatReadBackOrAnError) {
  constexpr StringView Pieces[] = {u"abc:", u"smb:", u"//",  u"/",      u"\\",     u":",   u"@",  u"?",
                                   u"#",    u"%",    u"%41", u"%00",    u"[",      u"]",   u"1.", u"25",
                                   u"x",    u" ",    u"&",   u"\u00E9", u"\xD800", u"\0"sv};
  std::mt19937 random(1);
  for (int round = 0; round < 20000; ++round) {
    String text(Pieces[random() % 3]);
    for (auto count = random() % 9; count > 0; --count) {
      text += Pieces[random() % std::size(Pieces)];
    }
    try {
      const UriParts parts = ParseUri(text);
      const UriParts again = ParseUri(UnparseUri(parts));
      ASSERT_EQ(again.path, parts.path) << ConvertToUtf8(text);
      ASSERT_EQ(again.query, parts.query) << ConvertToUtf8(text);
    } catch (const Error& error) {
      ASSERT_EQ(error.GetCode() >> 16, 0x26U);
    }
  }
}

TEST(UnparseUri, EscapesEachPartByItsOwnRules) {
  const std::pair<UriParts, StringView> cases[] = {
      {{u"", u"u", u"h", 1, u"/x", u"q", u"f"}, u""},
      {{u"abc", u"u:@=", u"h/&+", -2, u"", u"", u""}, u"abc://u%3a%40=@h%2f&+:4294967294"},
      {{u"abc", u"user", u"", 80, u"/x", u"", u""}, u"abc:/x"},
      {{u"file", u"", u"h", -1, u"x", u"", u""}, u"file://h/x"},
      {{u"file", u"", u"h", 0, u"\\x:", u"", u""}, u"file://h:0\\x:"},
      {{u"file", u"", u"", -1, u"C:\\d", u"", u""}, u"file:C:\\d"},
      {{u"file", u"", u"", -1, u"/a:b?", u"", u""}, u"file:/a%3ab%3f"},
      {{u"abc", u"", u"", -1, u"", u"a=1&b=/?:", u"#/%"}, u"abc:?a%3d1%26b%3d/?:#%23/%25"},
  };
  for (const auto& [parts, text] : cases) {
    EXPECT_EQ(UnparseUri(parts), text);
  }
}

TEST(UnparseUri, RefusesAPathThatWouldReadBackAsAHost) {
  // Each path and what the error quotes of it.
  const std::pair<const char16_t*, StringView> cases[] = {
      {u"//x", u"//x"},
      {u"\\/x", u"\\/x"},
      {u"//ann:secret@h/x", u"//ann@h/x"},
  };
  for (const auto& row : cases) {
    const Error error = ErrorThrownBy([&] { return UnparseUri({u"file", u"", u"", -1, row.first, u"", u""}); });
    EXPECT_EQ(error.GetCode(), 0x260004U);
    EXPECT_EQ(ViewOf(error.GetWideTextProperty("string")), row.second);
  }
  // So too where the path came from a text that held the password.
  EXPECT_EQ(
      ViewOf(ErrorThrownBy([] { return Uri(u"abc:/%2F/ann:secret@h").ToString(); }).GetWideTextProperty("string")),
      u"///ann@h"sv);
}

TEST(Uri, PrintsItsPartsButNoPassword) {
  Uri uri(u"SMB://user:secret@HOST/Share/a b#1?old");
  const Uri copy(uri);
  uri.SetQuery(u"a=1&b=2");
  uri.SetFragment(u"f");
  EXPECT_EQ(uri.ToString(), u"smb://user@host/Share/a%20b%231?a%3d1%26b%3d2#f");
  EXPECT_EQ(copy.GetScheme(), u"smb");
  EXPECT_EQ(copy.GetHost(), u"host");
  EXPECT_EQ(copy.GetPath(), u"/Share/a b#1");
  EXPECT_EQ(copy.GetQuery(), u"old");
}

TEST(Uri, IsParsedAgainOnlyAfterAChange) {
  // The decoded host begins with an address, so its text is no URI.
  Uri uri(u"abc://%31.2.3.4x");
  EXPECT_EQ(uri.ToString(), u"abc://1.2.3.4x");
  uri.SetFragment(u"");
  EXPECT_ERROR(Errors::UriSyntax, uri.ToString());
  EXPECT_ERROR(Errors::UriSyntax, Uri(uri).ToString());
}

TEST(Uri, MoveLeavesTheSourceEmpty) {
  Uri source(u"abc://h:1/x");
  Uri target(u"/other");
  target = std::move(source);
  EXPECT_ERROR(Errors::UriEmpty, source.ToString());  // NOLINT(bugprone-use-after-move)

  Uri& same = target;
  target = std::move(same);
  EXPECT_EQ(Uri(std::move(target)).ToString(), u"abc://h:1/x");
}

}  // namespace
}  // namespace Common
