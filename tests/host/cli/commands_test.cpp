#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <termios.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/host/cli/host_program.h"
#include "tests/support/loopback_port.h"
#include "tests/support/scoped_environment.h"

namespace Testing {
namespace {

using namespace testing;
using namespace std::chrono_literals;

// A server that streams bytes that are no SMB into each connection, until the client goes.
class StreamingServer {
 public:
  StreamingServer() {
    port_.Listen();
    acceptor_ = std::thread([this] {
      for (Host::Descriptor connection = port_.Accept(); !closing_; connection = port_.Accept()) {
        streams_.emplace_back(Stream, connection.Get());
        connections_.push_back(std::move(connection));
      }
    });
  }

  ~StreamingServer() {
    closing_ = true;
    port_.AcceptsConnections();
    acceptor_.join();
    for (const Host::Descriptor& connection : connections_) {
      shutdown(connection.Get(), SHUT_RDWR);
    }
    for (std::thread& stream : streams_) {
      stream.join();
    }
  }

  std::uint16_t GetNumber() const { return port_.GetNumber(); }

 private:
  static void Stream(int connection) {
    constexpr std::string_view Page = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nhello, world\r\n";
    while (send(connection, Page.data(), Page.size(), MSG_NOSIGNAL) > 0) {
    }
  }

  LoopbackPort port_;
  std::atomic<bool> closing_ = false;
  std::thread acceptor_;
  // Both belong to the acceptor until it has ended.
  std::vector<Host::Descriptor> connections_;
  std::vector<std::thread> streams_;
};

// Whether the process has a signal that no thread has taken yet.
bool IsPending(pid_t id, int signal) {
  std::ifstream status("/proc/" + std::to_string(id) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("ShdPnd:")) {
      return ((std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1) != 0;
    }
  }
  return false;
}

// Whether it ends in time. It is not waited for, so its id stays its own.
bool EndsWithin(const Process& program, std::chrono::milliseconds time) {
  const Host::Descriptor handle(CheckCall(static_cast<int>(syscall(SYS_pidfd_open, program.GetId(), 0)), "pidfd_open"));
  pollfd ending = {handle.Get(), POLLIN, 0};
  return CheckCall(poll(&ending, 1, static_cast<int>(time.count())), "poll") == 1;
}

class Commands : public Test, protected HostProgram {
 protected:
  Commands() {
    WriteFile(docs / "plans/roof.txt", "tiles");
    WriteFile(docs / "readme", std::string(1234, '-'));
    for (const char* const name : {"plans/roof.txt", "plans", "readme", "."}) {
      SetModificationTime(docs / name, 1'700'000'000);
    }
  }

  const ScopedEnvironment timeZone{"TZ", "CET-1"};
};

TEST_F(Commands, TreeDrawsEverythingFromTheNetworkDown) {
  EXPECT_THAT(Call({"tree"}), Prints("network               -  -                 Network\n"
                                     "workgroup             -  -                 └── OFFICE\n"
                                     "host                  -  -                     └── files\n"
                                     "share                 -  2023-11-14 23:13          └── docs\n"
                                     "dir                   -  2023-11-14 23:13              ├── plans\n"
                                     "file                  5  2023-11-14 23:13              │   └── roof.txt\n"
                                     "file               1234  2023-11-14 23:13              └── readme\n"));
}

TEST_F(Commands, LsShowsOneLevelOrTheFileItself) {
  const Lines share = {"dir 0 1700000000 plans", "file 1234 1700000000 readme"};
  EXPECT_EQ(Items({"ls"}), Lines{"workgroup 0 0 OFFICE"});
  EXPECT_EQ(Items({"ls", "OFFICE/"}), Lines{"host 0 0 files"});
  EXPECT_EQ(Items({"ls", "OFFICE/files/docs"}), share);
  EXPECT_EQ(Items({"ls", "--paged", "/OFFICE//files/docs/"}), share);
  EXPECT_EQ(Items({"ls", "OFFICE/files/docs/readme"}), Lines{share[1]});
}

TEST_F(Commands, PagedListingEndsAfterAFullLastPage) {
  WriteFiles(docs / "many", 200);
  EXPECT_THAT(Items({"ls", "--paged", "OFFICE/files/docs/many"}), SizeIs(200));
}

TEST_F(Commands, JsonHoldsKeyNamesParentsAndAttributes) {
  WriteFile(docs / "a b", "abc");
  SetModificationTime(docs / "a b", 7);
  EXPECT_THAT(Call({"--json", "stat", "OFFICE/files/docs/a b"}),
              Prints(R"({"type":"ozm::smb::file",)"
                     R"("id":"PATH=vvfs%3a%2fsmb%3fsmb%3a%2ffiles%2fdocs%2fa%2520b&WORKGROUP=OFFICE",)"
                     R"("name":"a%20b","display_name":"a b","parents":[{"type":"ozm::smb::share",)"
                     R"("id":"PATH=vvfs%3a%2fsmb%3fsmb%3a%2ffiles%2fdocs%2f&WORKGROUP=OFFICE"}],)"
                     R"("attributes":{"AlternativeNames":["a b"],"FileType":0,)"
                     R"("MachineID":{"ItemType":"ozm::root","LocalID":"localhost"},)"
                     R"("ModificationTime":7,"NativePath":"\\\\files\\docs\\a b","Size":3}})"
                     "\n"));
}

TEST_F(Commands, StatWithoutCredentialsAsksNoServerAndNoPassword) {
  const LoopbackPort refusing;
  UseServer(refusing.GetNumber());
  EXPECT_THAT(Call({"--user", "bob", "stat", "--without-credentials", "OFFICE/nas/share/a/b"}),
              Prints("file                  -  -                 b\n"));
  EXPECT_THAT(Call({"stat", "--without-credentials", "OFFICE/nas/share/a/"}),
              Prints("dir                   -  -                 a\n"));
}

TEST_F(Commands, ProtectAcceptsSharesAndWhatIsInThem) {
  EXPECT_THAT(Call({"protect", "OFFICE/files/docs"}), Prints("The share 'docs' may go into a protection plan.\n"));
  EXPECT_EQ(Items({"protect", "OFFICE/files/docs/plans"}), Lines{"dir 0 1700000000 plans"});
  EXPECT_EQ(Items({"protect", "OFFICE/files/docs/readme"}), Lines{"file 1234 1700000000 readme"});
}

TEST_F(Commands, FailuresGiveOneAndBadUsageTwo) {
  const struct {
    Arguments arguments;
    int status;
    std::string reason;
  } cases[] = {
      {{"protect", "/"}, 1, "cannot be protected"},
      {{"protect", "OFFICE"}, 1, "cannot be protected"},
      {{"protect", "OFFICE/files"}, 1, "No add-on protects items of the type 'ozm::smb::host'."},
      {{"ls", "HOME"}, 1, "There is no workgroup 'HOME'."},
      {{"ls", "HOME/files"}, 1, "There is no such host in the workgroup 'HOME'."},
      {{"tree", "OFFICE/nas"}, 1, "There is no host 'nas'."},
      {{"stat", "OFFICE/files/docs/x"}, 1, "Cannot read 'smb:/files/docs/x'.\n  No such file or directory.\n"},
      {{"--module", folder / "none.so", "addons"}, 1, "none.so"},
      {{}, 2, "A command is required."},
      {{"list"}, 2, "list"},
      {{"stat"}, 2, "LOCATION is required"},
      {{"tree", "--paged"}, 2, "--paged"},
      {{"--user", "", "ls"}, 2, "the name is empty"},
      {{"--user", "bob", "ls"}, 2, "set QUARRIN_PASSWORD, or run at a terminal"},
  };
  const ScopedEnvironment noPassword("QUARRIN_PASSWORD", nullptr);
  for (const auto& [arguments, status, reason] : cases) {
    EXPECT_THAT(Call(arguments), FailsWith(status, reason)) << PrintToString(arguments);
  }
}

TEST_F(Commands, NamesCannotSteerTheTerminal) {
  const std::string name = "a\n\x1b[2J\xc2\x9b\xe2\x80\xae\xff";
  const std::string shown = R"(a\x0a\x1b[2J\u009b\u202e\xff)";
  WriteFile(docs / "odd" / name);
  EXPECT_THAT(Call({"ls", "OFFICE/files/docs/odd"}), FieldsAre(0, EndsWith("  " + shown + '\n'), ""));
  EXPECT_THAT(Call({"ls", "OFFICE/files/" + name}), FailsWith(1, "There is no share '" + shown + "'."));
}

TEST_F(Commands, PasswordPromptHasNoEchoAndRestoresTheTerminal) {
  const ScopedEnvironment noPassword("QUARRIN_PASSWORD", nullptr);
  for (const auto& [typed, status] : {std::pair<std::string, int>{"secret\n", 0}, {"secret\x03", 1}}) {
    const Host::Descriptor terminal(CheckCall(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC), "posix_openpt"));
    CheckCall(unlockpt(terminal.Get()), "unlockpt");
    Process program(MakeCommand({"--user", "bob", "ls"}), {.inputFile = ptsname(terminal.Get())});

    std::string screen;
    for (char character = 0; read(terminal.Get(), &character, 1) == 1;) {
      screen += character;
      if (screen == "Password for bob: ") {
        ASSERT_GT(write(terminal.Get(), typed.data(), typed.size()), 0);
      }
    }
    EXPECT_EQ(screen, "Password for bob: \r\n");
    EXPECT_EQ(program.Finish().status, status);
    termios settings{};
    CheckCall(tcgetattr(terminal.Get(), &settings), "tcgetattr");
    EXPECT_EQ(settings.c_lflag & (ECHO | ISIG), tcflag_t{ECHO | ISIG});
  }
}

TEST_F(Commands, CtrlCWaitsForTheCancelledJobButASecondDoesNot) {
  for (const bool twice : {false, true}) {
    LoopbackPort silent;
    silent.Listen();
    UseServer(silent.GetNumber());
    Process program(MakeCommand({"ls", "OFFICE/nas/share"}));
    Host::Descriptor connection = silent.Accept();
    kill(program.GetId(), SIGINT);
    ASSERT_TRUE(program.AwaitOnStandardError("Cancelling"));
    if (twice) {
      kill(program.GetId(), SIGINT);
      EXPECT_EQ(program.Finish().status, 128 + SIGINT);
    } else {
      connection = Host::Descriptor();
      EXPECT_THAT(program.Finish(), FieldsAre(1, "",
                                              "quarrin-host: Cancelling; press Ctrl-C again to quit at once.\n"
                                              "quarrin-host: Cancelled.\n"));
    }
  }
}

TEST_F(Commands, CtrlCAfterTheLastRequestStillEndsInCancelled) {
  WriteFiles(docs / "many", 3000);
  const std::filesystem::path fifo = folder / "output";
  CheckCall(mkfifo(fifo.c_str(), 0600), "mkfifo");
  // Opened first, so that the program's end can be opened without waiting, and kept small, so that the program waits
  // to print long before it has printed all.
  const Host::Descriptor output(CheckCall(open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC), "open"));
  CheckCall(fcntl(output.Get(), F_SETPIPE_SZ, 4096), "fcntl");
  Process program(MakeCommand({"tree", "OFFICE/files/docs/many"}), {.outputFile = fifo});
  CheckCall(fcntl(output.Get(), F_SETFL, 0), "fcntl");

  // The tree shows the files once the listing of their folder has ended, and no request is left to send.
  std::string printed;
  for (char buffer[512]; printed.find("── file0000") == std::string::npos;) {
    const ssize_t count = read(output.Get(), buffer, sizeof buffer);
    ASSERT_GT(count, 0) << printed;
    printed.append(buffer, count);
  }
  kill(program.GetId(), SIGINT);
  ASSERT_TRUE(program.AwaitOnStandardError("Cancelling"));
  for (char buffer[16384]; read(output.Get(), buffer, sizeof buffer) > 0;) {
  }
  EXPECT_THAT(program.Finish(), FieldsAre(1, "",
                                          "quarrin-host: Cancelling; press Ctrl-C again to quit at once.\n"
                                          "quarrin-host: Cancelled.\n"));
}

TEST_F(Commands, CtrlCIsIgnoredWhenItWasIgnoredAtTheStart) {
  LoopbackPort silent;
  silent.Listen();
  UseServer(silent.GetNumber());
  Arguments command = {"/bin/sh", "-c", R"(trap '' INT && exec "$0" "$@")"};
  const Arguments program = MakeCommand({"ls", "OFFICE/nas/share"});
  command.insert(command.end(), program.begin(), program.end());
  Process ignoring(command);
  Host::Descriptor connection = silent.Accept();
  // Each is taken before the next is sent, as two that wait together count as one.
  for (int i = 0; i < 2; ++i) {
    kill(ignoring.GetId(), SIGINT);
    while (IsPending(ignoring.GetId(), SIGINT)) {
      std::this_thread::yield();
    }
  }
  connection = Host::Descriptor();
  // On failure the process is killed at the end of the scope.
  ASSERT_TRUE(EndsWithin(ignoring, 20s));
  EXPECT_THAT(ignoring.Finish(), AllOf(FailsWith(1, "was lost"), Field(&Outcome::errors, Not(HasSubstr("Cancel")))));
}

TEST_F(Commands, SaysThatAServerDoesNotSpeakSmb) {
  const StreamingServer streaming;
  UseServer(streaming.GetNumber());
  const ScopedEnvironment password("QUARRIN_PASSWORD", "secret");
  const std::string server = "The answer of the server at 127.0.0.1 (port " + std::to_string(streaming.GetNumber()) +
                             ") could not be read as SMB.";
  for (const Arguments& arguments : {Arguments{"ls", "OFFICE/nas"}, Arguments{"ls", "OFFICE/nas/share"},
                                     Arguments{"--user", "bob", "stat", "OFFICE/nas/share/file"}}) {
    EXPECT_THAT(Call(arguments), AllOf(FailsWith(1, server), Not(FailsWith(1, "password"))))
        << PrintToString(arguments);
  }
}

TEST_F(Commands, ProtectWithJsonGivesTheVerdictAndItsReason) {
  using nlohmann::json;
  const std::string refusal =
      "The item 'PATH=vvfs%3a%2fsmb%3fsmb%3a%2f%2523OFFICE&WORKGROUP=OFFICE' cannot be "
      "protected. Select a share, a folder or a file instead.";
  const std::string unprotected = "No add-on protects items of the type 'ozm::smb::host'.";
  const struct {
    std::string location;
    int status;
    json protectable;
    json reason;
  } cases[] = {
      {"OFFICE/files/docs/readme", 0, true, nullptr},
      {"OFFICE/files/docs", 0, true, nullptr},
      {"OFFICE", 1, false, refusal},
      {"OFFICE/files", 1, false, {{"code", 0x7F20002}, {"message", unprotected}, {"cause", nullptr}}},
  };
  for (const auto& [location, status, protectable, reason] : cases) {
    const Outcome outcome = Call({"--json", "protect", location});
    const json item = json::parse(outcome.output);
    EXPECT_EQ(outcome.status, status) << location;
    EXPECT_EQ(item.at("display_name"), location.substr(location.rfind('/') + 1)) << location;
    EXPECT_EQ(item.at("protectable"), protectable) << location;
    const json given = item.value("reason", json());
    EXPECT_EQ(reason.is_string() ? given.at("message") : given, reason) << location;
    EXPECT_EQ(outcome.errors, reason.is_null() ? "" : "quarrin-host: " + given.value("message", "") + '\n') << location;
  }
}

TEST(Sample, HasTheSevenAddonsInOrder) {
  EXPECT_THAT(RunOnSample({"addons"}),
              Prints("SmbVirtualRootAddon\nNetworkFolderProtector\nWorkgroupProtector\nSmbFileItemProvider\n"
                     "SmbFileProtector\nSmbDirProtector\nSmbShareProtector\n"));
  EXPECT_THAT(RunOnSample({"--json", "addons"}).output, StartsWith("{\"name\":\"SmbVirtualRootAddon\"}\n"));
}

TEST(Sample, IsATreeWithOneKnownShare) {
  EXPECT_THAT(RunOnSample({"tree"}), FieldsAre(0, HasSubstr("── first quarter.csv\n"), ""));
  EXPECT_THAT(SplitLines(RunOnSample({"--json", "ls", "OFFICE/files"}).output),
              ElementsAre(HasSubstr(R"("HostID":"0B8E47D2-5A16-4C93-8F70-D3A9615C24EB",)"
                                    R"("InstanceID":"6F1C2A54-93B7-4E08-A1D5-7C40E2B98F31")"),
                          Not(HasSubstr("InstanceID"))));
}

TEST(Help, ShowsEachCommandWithItsArguments) {
  EXPECT_THAT(RunOnSample({"--help"}),
              FieldsAre(0, AllOf(HasSubstr("ls [LOCATION] [--paged]"), HasSubstr("protect LOCATION")), ""));
}

}  // namespace
}  // namespace Testing
