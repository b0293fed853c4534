#include "tests/host/cli/host_program.h"

namespace Testing {
namespace {

using namespace testing;
using std::filesystem::create_symlink;

class Folders : public Test, protected HostProgram {};

TEST_F(Folders, ListWhatIsOnDisk) {
  const Lines expected = WriteAwkwardEntries(docs);
  EXPECT_EQ(Items({"ls", "OFFICE/files/docs"}), expected);
  ExpectAwkwardEntriesAreFound(*this, "OFFICE/files/docs");
}

TEST_F(Folders, NothingReachesOutsideTheShare) {
  // The name of the other folder begins with that of the share's.
  WriteFile(folder / "docs2/secret");
  WriteFile(docs / "dir/file");
  create_symlink("../docs2", docs / "relative");
  create_symlink(folder / "docs2/secret", docs / "absolute");
  create_symlink("relative/secret", docs / "indirect");

  EXPECT_THAT(Items({"ls", "OFFICE/files/docs"}), ElementsAre(EndsWith(" dir")));
  for (const std::string path : {"docs/..", "docs/../docs2", "docs/dir/../../docs2/secret", "docs/%2e%2e/docs2",
                                 "docs/..%2fdocs2", "docs/relative", "docs/relative/secret", "docs/absolute",
                                 "docs/indirect", "..", "../docs2", "docs/\xC0\xAE\xC0\xAE"}) {
    EXPECT_THAT(Call({"ls", "OFFICE/files/" + path}), FailsWith(1, "Cannot read")) << path;
  }
}

TEST_F(Folders, LinksWithinTheShareAreFollowedUnlessTheyDangleOrLoop) {
  WriteFile(docs / "dir/file", "abc");
  create_symlink("dir/file", docs / "to file");
  create_symlink(docs / "dir", docs / "to dir");
  create_symlink("gone", docs / "dangling");
  create_symlink("itself", docs / "itself");
  create_symlink("..", docs / "dir/up");

  EXPECT_THAT(Items({"tree", "OFFICE/files/docs"}),
              ElementsAre(EndsWith(" docs"), EndsWith(" dir"), EndsWith(" file"), MatchesRegex("dir .* to dir"),
                          EndsWith(" file"), MatchesRegex("file 3 .* to file")));
}

TEST_F(Folders, NamesThatAreNoUtf8AreListedAndEntered) {
  for (const char* const name : {"a\xFF", "b\xC3", "c\xC0\xAF", "d\xED\xB2\x80", "z"}) {
    WriteFile(docs / name / "inner");
  }
  const auto dir = [](const std::string& name) { return AllOf(StartsWith("dir "), EndsWith(' ' + name)); };
  const auto inner = EndsWith(" inner");
  EXPECT_THAT(SplitLines(Call({"tree", "OFFICE/files/docs"}).output),
              ElementsAre(EndsWith(" docs"), dir(R"(a\xff)"), inner, dir(R"(b\xc3)"), inner, dir(R"(c\xc0\xaf)"), inner,
                          dir(R"(d\xed\xb2\x80)"), inner, dir("z"), inner));
  EXPECT_THAT(Items({"stat", "OFFICE/files/docs/a\xFF"}), ElementsAre(dir("a\uFFFD")));
}

}  // namespace
}  // namespace Testing
