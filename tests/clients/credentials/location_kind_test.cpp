#include "clients/credentials/location_kind.h"

#include <utility>

#include <gtest/gtest.h>

#include "common/text/utf.h"
#include "tests/support/errors.h"
#include "tests/support/log_recorder.h"

namespace LocationManagement {
namespace {

unsigned KindOf(const char* location) {
  return static_cast<unsigned>(AnalyzeScheme(Common::ConvertToUtf16(location)));
}

TEST(LocationKind, FollowsFromSchemeAndPath) {
  const Testing::LogRecorder log;
  const std::pair<unsigned, std::vector<const char*>> kinds[] = {
      {1, {"file:/home", "/home", "https://host/x", "vvfs:/local", "vvfs:/local?/home", "vvfs:/local?xx:%5B"}},
      {2, {"smb://host/share", "SMB://host", "file://host/share", "vvfs:/smb", "kemo:smb"}},
      {3, {"ftp://host", "vftp://host/x", "vvfs:/ftp", "vvfs:/vftp"}},
      {4, {"sftp://host", "vvfs:/sftp"}},
      {5, {"kemo:/cd"}},
      {6, {"kemo:/tape", "kemo:///tapes[", "vvfs:/tape%", "KEMO:/tape"}},
      {7, {"nyb:/x"}},
      {8, {"kemo:/zuq", "vvfs:/local?kemo:/zuq", "vvfs:/local?/zuq"}},
      {9, {"vvfs:/removable", "fd0:/", "fd1:/x"}},
      {10, {"vvfs:/online", "vvfs:/online?x=1"}},
      {11, {"nfs://host/export"}},
  };
  for (const auto& [kind, locations] : kinds) {
    for (const char* const location : locations) {
      EXPECT_EQ(KindOf(location), kind) << location;
    }
  }
  EXPECT_EQ(log.Text(), "");
}

TEST(LocationKind, AnUnknownOneIsLoggedWithoutItsPassword) {
  const std::pair<const char*, std::string> cases[] = {
      {"kemo:/CD", "kemo:/CD"},
      {"vvfs:/online/x", "vvfs:/online/x"},
      {"qrx://ann:secret@host/smb", "qrx://ann@host/smb"},
      {"vvfs:/other?smb://ann:secret%40host", "vvfs:/other?smb://ann%40host"},
      {"vvfs:/other?x=smb%3A//ann%3Ahush@h", "vvfs:/other?x=smb%3A//ann@h"},
      {"vvfs:/other?a=1&//ann:hush@h", "vvfs:/other?a=1&//ann@h"},
      {"vvfs:/other#//ann:hush@h", "vvfs:/other#//ann@h"},
  };
  for (const auto& [location, logged] : cases) {
    const Testing::LogRecorder log;
    EXPECT_EQ(KindOf(location), 0);
    ASSERT_EQ(log.Text(), "Failed to deduce kind for uri '" + logged + "'\n");
    EXPECT_EQ(log.Entries()[0].level, 1);
  }
}

TEST(LocationKind, ATextThatDoesNotParseThrows) {
  EXPECT_ERROR(0x260001, KindOf(""));
  EXPECT_ERROR(0x260002, KindOf("vvfs:/online["));
}

}  // namespace
}  // namespace LocationManagement
