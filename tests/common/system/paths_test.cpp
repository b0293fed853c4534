#include "common/system/paths.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace Common {
namespace {

TEST(Paths, AreResolvedFromTheirTextAlone) {
  const struct {
    const char* directory;
    const char* path;
    const char* resolved;
  } cases[] = {
      {"/opt/a", "lib/x.so", "/opt/a/lib/x.so"},
      {"/opt/a", "../b/./x.so", "/opt/b/x.so"},
      {"/opt/a", "//usr//lib/x.so", "/usr/lib/x.so"},
      {"/opt", "../../x.so", "/x.so"},
      {"/", "./x.so", "/x.so"},
      {"", "./lib/x.so", "lib/x.so"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(ResolvePath(row.directory, row.path), row.resolved);
  }
}

TEST(Paths, FileNameFollowsTheLastSlash) {
  EXPECT_EQ(GetFileName(u"/usr/bin/agent"), u"agent");
  EXPECT_EQ(GetFileName(u"a\\gent"), u"a\\gent");
  EXPECT_EQ(GetFileName(u"/usr/bin/"), u"");
}

TEST(Paths, WideningKeepsEveryByteApart) {
  EXPECT_EQ(WidenPath("/a\x7F\x80\xC3\xFF"), u"/a\x7F\xF880\xF8C3\xF8FF");
}

TEST(Paths, ModuleOfAProgramIsItsExecutable) {
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(GetExecutablePath(), executable.u16string());
  EXPECT_TRUE(GetModulePath().starts_with('/'));
  EXPECT_TRUE(std::filesystem::equivalent(GetModulePath(), executable));
  EXPECT_EQ(GetFileName(GetModulePathWide()), executable.filename().u16string());
}

}  // namespace
}  // namespace Common
