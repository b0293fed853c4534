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
      // Two slashes after any other character.
      {"vvfs:/x?a=1;//ann:SECRET@h", "vvfs:/x?a=1;//ann@h"},
      {"vvfs:/x?a=1,//ann:SECRET@h", "vvfs:/x?a=1,//ann@h"},
      {"vvfs:/x?a=1|//ann:SECRET@h", "vvfs:/x?a=1|//ann@h"},
      {"vvfs:/x?a=1 //ann:SECRET@h", "vvfs:/x?a=1 //ann@h"},
      {"vvfs:/x?a=(//ann:SECRET@h)", "vvfs:/x?a=(//ann@h)"},
      {"vvfs:/x?a=\"//ann:SECRET@h\"", "vvfs:/x?a=\"//ann@h\""},
      {"vvfs:/x?a=<//ann:SECRET@h>", "vvfs:/x?a=<//ann@h>"},
      {"vvfs:/x?list=//a:ONE@h1,//c:SECRET@h2", "vvfs:/x?list=//a@h1,//c@h2"},
      {"vvfs:/x?a=1%3B%2F%2Fann%3ASECRET%40h", "vvfs:/x?a=1%3B%2F%2Fann%40h"},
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
        "smb://ann%3Ax@host", "smb://[::1]/a@b", "smb://host:port/share", "/home/12:30@office", "file://C:/a@b",
        "smb://ann@h/share", "vvfs:/x?a=1;b=2", "smb://h/a/b:c@d"}) {
    EXPECT_EQ(WithoutPassword(location), location);
  }
}

TEST(RemovePassword, TellsWhichUnitsItRemoves) {
  // Each location with the units that go marked, three offsets past its end included, and what is left.
  const struct {
    const char* location;
    const char* removed;
    const char* left;
  } cases[] = {
      // The first pass removes ":p", and only then is "%3Ac" the password of a nested URI.
      {"smb://a%3A%2F%2Fb%3Ac:p@h/x:y", ".................^^^^^^.........", "smb://a%3A%2F%2Fb@h/x:y"},
      {"vvfs:/x?l=//a:1@h,//c:22@h", ".............^^......^^^.....", "vvfs:/x?l=//a@h,//c@h"},
  };
  for (const auto& row : cases) {
    const std::string location = row.location;
    std::string found;
    for (std::size_t offset = 0; offset < location.size() + 3; ++offset) {
      found += IsPartOfPassword(ConvertToUtf16(location), offset) ? '^' : '.';
    }
    EXPECT_EQ(found, row.removed) << location;
    EXPECT_EQ(WithoutPassword(row.location), row.left);
  }
}

}  // namespace
}  // namespace Common
