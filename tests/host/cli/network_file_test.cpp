/*
 * Gives the built program network files with mistakes or with odd names, and compares its messages
 * and listings with what is expected. A test first writes the JSON text into its own folder and
 * then runs the program as a new process, which reads the file afresh. The builders below wrap a
 * fragment in the smallest file around it, so that a case shows little but its mistake.
 */
#include "tests/host/cli/host_program.h"

namespace Testing {
namespace {

class NetworkFile : public testing::Test, protected HostProgram {};

// Both texts go in verbatim. So `hosts` may close the list and open a second workgroup, as the
// case with "X" does, and `rest` has to bring its own leading comma.
std::string WithHosts(const std::string& hosts, const std::string& rest = "") {
  return R"({"workgroups": [{"name": "W", "hosts": [)" + hosts + "]}]" + rest + '}';
}

// The only host, W/h, has no shares. "W/h/s" still passes the check of the location, so that the
// case with a bad id gets as far as the id, while "W/other/s" fails for its unknown host.
std::string WithInstance(const std::string& location, const std::string& id) {
  return WithHosts(R"({"name": "h", "shares": []})", R"(, "instances": [{"location": ")" + location + R"(", "id": ")" +
                                                         id + R"(", "host_id": ")" + id + R"("}])");
}

TEST_F(NetworkFile, EachMistakeIsNamedWithItsPlace) {
  const std::string host = "workgroups[0].hosts[0]";
  const std::string guid = "33221100-5544-7766-8899-AABBCCDDEEFF";
  const std::pair<std::string, std::string> cases[] = {
      {"{\n\"workgroups\": [}", "parse error at line 2, column 16"},
      {"[]", "expected an object"},
      {"{}", R"("workgroups" is missing)"},
      {R"({"workgroups": {}})", "workgroups: expected a list"},
      {WithHosts(R"({"name": "h", "adress": "a"})"), host + R"(: unknown key "adress")"},
      {WithHosts(R"({"name": "h"})"), host + ": a host has either"},
      {WithHosts(R"({"name": "h", "address": "a", "shares": []})"), host + ": a host has either"},
      {WithHosts(R"({"name": 7, "shares": []})"), host + ".name: expected a text, found a number"},
      {WithHosts(R"({"name": null, "shares": []})"), host + ".name: expected a text, found null"},
      {WithHosts(R"({"name": ["h"], "shares": []})"), host + ".name: expected a text, found a list"},
      {WithHosts(R"({"name": "", "shares": []})"), host + ".name: expected a text that is not empty"},
      {WithHosts(R"({"name": "a\u0000b", "shares": []})"), host + ".name: the text holds a NUL character"},
      {WithHosts(R"({"name": "a/b", "shares": []})"), host + ".name: a name must not hold a slash"},
      {WithHosts(R"({"name": "#h", "shares": []})"), host + ".name: a host's name must not begin with"},
      {WithHosts(R"({"name": "h", "address": "a", "port": 65536})"), host + ".port: expected a number"},
      {WithHosts(R"({"name": "h", "shares": [{"name": "s", "folder": "none"}]})"),
       host + ".shares[0].folder: there is no folder " + (folder / "none").string()},
      {WithHosts(R"({"name": "h", "shares": []}]}, {"name": "X", "hosts": [{"name": "h", "shares": []})"),
       R"(workgroups[1].hosts[0].name: the name "h" is used twice)"},
      {WithInstance("W/h", guid), "instances[0].location: expected WORKGROUP/host/share"},
      {WithInstance("W/other/s", guid), "instances[0].location: expected WORKGROUP/host/share"},
      {WithInstance("W/h/s", guid + "0"), "instances[0].id: expected a GUID"},
  };
  for (const auto& [text, reason] : cases) {
    WriteNetwork(text);
    EXPECT_THAT(Call({"ls"}), FailsWith(2, networkFile.string() + ": " + reason)) << text;
  }
}

TEST_F(NetworkFile, MustBeAReadableFile) {
  EXPECT_THAT(RunOnSample({"--network", folder / "none", "ls"}), FailsWith(2, "none: No such file or directory"));
  EXPECT_THAT(RunOnSample({"--network", docs, "ls"}), FailsWith(2, "docs: Is a directory"));
}

// Decoded as part of a URL, "c+d %41" could become "c d A", and '#' or '?' would end the path.
TEST_F(NetworkFile, NamesAreTakenLiterally) {
  WriteNetwork(R"({"workgroups": [{"name": "R&D #1 100%", "hosts": [
                    {"name": "Böx?a=b", "shares": [{"name": "c+d %41", "folder": "docs"}]}]}]})");
  WriteFile(docs / "file");
  SetModificationTime(docs / "file", 7);
  EXPECT_EQ(Items({"ls", "R&D #1 100%"}), Lines{"host 0 0 Böx?a=b"});
  EXPECT_EQ(Items({"ls", "R&D #1 100%/Böx?a=b/c+d %41"}), Lines{"file 0 7 file"});
}

}  // namespace
}  // namespace Testing
