#include "common/uri/remove_password.h"

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "common/text/utf.h"

namespace Common {
namespace {

std::string WithoutPassword(const char* location) {
  return ConvertToUtf8(RemovePassword(ConvertToUtf16(location)));
}

TEST(RemovePassword, KeepsTheUserAndEverythingElseAsWritten) {
  const std::pair<const char*, const char*> cases[] = {
      {"smb://ann:secret@Host:445/a%20b/c@d?x=1#y", "smb://ann@Host:445/a%20b/c@d?x=1#y"},
      {"smb://ann:@host", "smb://ann@host"},
      {"smb://:secret@host", "smb://@host"},
      {"smb://ann@corp:secret@host", "smb://ann@corp@host"},
      {"smb://ann:12%2f34@host/share", "smb://ann@host/share"},
      {"smb:/ann:secret@host", "smb:/ann@host"},
      {R"(\\ann:secret@host\share)", R"(\\ann@host\share)"},
      // Nested, with every degree of escaping.
      {"vvfs:/x?smb://ann:secret@host/share", "vvfs:/x?smb://ann@host/share"},
      {"vvfs:/x?smb://ann:secret%40host/share", "vvfs:/x?smb://ann%40host/share"},
      {"vvfs:/x?PATH=smb%3A%2F%2Fann%3Asecret%40host%2Fshare", "vvfs:/x?PATH=smb%3A%2F%2Fann%40host%2Fshare"},
      {"qrx:/?smb%253a%252f%252fann%253asecret%2540host", "qrx:/?smb%253a%252f%252fann%2540host"},
      {"qrx://ann:one@host?A=ftp://bob:two@x/&B=//eve:three@y", "qrx://ann@host?A=ftp://bob@x/&B=//eve@y"},
      // Slashes that a query holds unescaped, after an escaped scheme; a pair and a fragment that begin with a host.
      {"vvfs:/other?x=smb%3A//ann%3Ahush@h", "vvfs:/other?x=smb%3A//ann@h"},
      {"vvfs:/other?x=smb%253A//ann%253Ahush%40h", "vvfs:/other?x=smb%253A//ann%40h"},
      {"vvfs:/other?a=1&//ann:hush@h", "vvfs:/other?a=1&//ann@h"},
      {"vvfs:/other?a=1%26//ann%3Ahush%40h", "vvfs:/other?a=1%26//ann%40h"},
      {"vvfs:/other#//ann:hush@h", "vvfs:/other#//ann@h"},
      // Passwords that keep the text from parsing.
      {"smb://ann:se:cr@et@host/share", "smb://ann@host/share"},
      {"smb://ann:se/cr?et#%zz@host/share", "smb://ann@host/share"},
      {"smb://ann:1#2@host", "smb://ann@host"},
  };
  for (const auto& [location, expected] : cases) {
    EXPECT_EQ(WithoutPassword(location), expected);
  }
}

TEST(RemovePassword, AlsoRemovesOneNestedInTheUserOfAnAuthorityWithAPassword) {
  // Without ":pw" the text loses "%3Asecret" as well, and so it must with it.
  EXPECT_EQ(WithoutPassword("smb://ann%3A%2F%2Fbob%3Asecret@host"), "smb://ann%3A%2F%2Fbob@host");
  EXPECT_EQ(WithoutPassword("smb://ann%3A%2F%2Fbob%3Asecret:pw@host"), "smb://ann%3A%2F%2Fbob@host");
}

TEST(RemovePassword, LeavesATextWithoutOneUnchanged) {
  for (const char* location :
       {"", "@", "//", "//@", "%", "smb://ann@host:445/a@b", "smb://host:445/a:b@c", "smb://host:445?mail=a@b",
        "smb://ann%3Ax@host", "smb://[::1]/a@b", "smb://host:port/share", "/home/12:30@office", "file://C:/a@b"}) {
    EXPECT_EQ(WithoutPassword(location), location);
  }
}

TEST(RemovePassword, TellsWhichUnitsItRemoves) {
  // The first pass removes ":p", and only then is "%3Ac" the password of a nested URI.
  const std::string location = "smb://a%3A%2F%2Fb%3Ac:p@h/x:y";
  const std::string removed = ".................^^^^^^......";
  std::string found;
  for (std::size_t offset = 0; offset < location.size(); ++offset) {
    found += IsPartOfPassword(ConvertToUtf16(location), offset) ? '^' : '.';
  }
  EXPECT_EQ(found, removed);
  EXPECT_EQ(WithoutPassword(location.c_str()), "smb://a%3A%2F%2Fb@h/x:y");
}

}  // namespace
}  // namespace Common
