/*
 * Runs the program against a real Samba server and checks its listings, messages and exit
 * statuses. The fixture starts from the server that SambaTest provides and writes its port into
 * the network file, so the tests reach it as OFFICE/nas. Files are put straight into the folders
 * behind the shares, and the program has to find them over SMB. A run is a guest's unless it has
 * --user, and the password comes from the environment that the process inherits.
 */
#include "tests/host/cli/host_program.h"
#include "tests/support/samba_test.h"
#include "tests/support/scoped_environment.h"

namespace Testing {
namespace {

using namespace testing;

class RealServer : public SambaTest, protected HostProgram {
 protected:
  // The base has to go first, as it provides the server. Without one there is no port to ask for,
  // and the network file stays as it was.
  void SetUp() override {
    SambaTest::SetUp();
    if (server) {
      UseServer(server->GetPort());
    }
  }

  std::string TheServer() const { return "server at 127.0.0.1 (port " + std::to_string(server->GetPort()) + ')'; }

  // Set for guests' runs too, where it must not matter. A test can cover it with a
  // ScopedEnvironment of its own.
  const ScopedEnvironment password{"QUARRIN_PASSWORD", SambaServer::Password};
};

// The server also has IPC$ and a printer share, which are asked for by name further down. The
// listing leaves them out.
TEST_F(RealServer, HasOnlyItsDiskShares) {
  EXPECT_EQ(Items({"ls", "OFFICE/nas"}), (Lines{"share 0 0 private", "share 0 0 public"}));
}

TEST_F(RealServer, ShowsAGuestWhatIsOnDisk) {
  const Lines expected = WriteAwkwardEntries(server->GetFolder("public"));
  EXPECT_EQ(Items({"ls", "OFFICE/nas/public"}), expected);
  ExpectAwkwardEntriesAreFound(*this, "OFFICE/nas/public");
}

TEST_F(RealServer, ShowsAUserWhatIsOnDisk) {
  const Lines expected = WriteAwkwardEntries(server->GetFolder("private"));
  EXPECT_EQ(Items({"--user", "alice", "ls", "OFFICE/nas/private"}), expected);
  // The name with its domain in front has to log on just as the plain one does.
  ExpectAwkwardEntriesAreFound(*this, "OFFICE/nas/private", {"--user", "TESTSERVER\\alice"});
}

TEST_F(RealServer, GivesFiveThousandOfSixThousandFilesPagedOrNot) {
  WriteFiles(server->GetFolder("public"), 6000);
  const Outcome whole = Call({"ls", "OFFICE/nas/public"});
  // Reaching the limit is no failure: the status is 0, and the warning goes to standard error, so
  // the output holds nothing but the 5000 items.
  EXPECT_THAT(whole, FieldsAre(0, EndsWith(" file4999\n"), HasSubstr("5000 items and may be cut")));
  EXPECT_EQ(SplitLines(whole.output).size(), 5000U);

  const Outcome paged = Call({"ls", "--paged", "OFFICE/nas/public"});
  EXPECT_THAT(paged, FieldsAre(0, _, whole.errors));
  // EXPECT_EQ would print both long texts if they differed.
  EXPECT_TRUE(paged.output == whole.output);
}

TEST_F(RealServer, TreeGoesOnAfterAShareThatIsDenied) {
  WriteFile(server->GetFolder("public") / "file");
  // The guest may not read "private" but may read "public". The tree therefore still ends with the
  // file, while the status is 1 and standard error holds this one complaint and nothing else.
  EXPECT_THAT(Call({"tree", "OFFICE/nas"}),
              FieldsAre(1, EndsWith("── file\n"),
                        "quarrin-host: Cannot read 'smb:/nas/private/'.\n  The " + TheServer() +
                            " denied access to a guest: the password is wrong, or a permission is missing.\n"));
}

TEST_F(RealServer, WrongPasswordDoesNotPassAsAGuest) {
  const ScopedEnvironment wrong("QUARRIN_PASSWORD", "wrong");
  for (const char* const location : {"OFFICE/nas", "OFFICE/nas/public", "OFFICE/nas/private"}) {
    // "public" is open to guests, so a silent fall back to a guest would show there as a success.
    EXPECT_THAT(Call({"--user", "alice", "ls", location}),
                AllOf(FailsWith(1, TheServer()), FailsWith(1, "the user 'alice': the password is wrong")));
  }
}

TEST_F(RealServer, NamesWhatIsMissing) {
  WriteFile(server->GetFolder("public") / "dir/file");
  // The last three would lead to something that exists if ".." were resolved or the backslash,
  // which separates names in SMB, were passed on. They must count as names that are missing.
  for (const std::string path : {"none", "public/none", "public/none/file", "public/dir/file/below", "public/dir/..",
                                 "public/dir\\file", "public/../private"}) {
    EXPECT_THAT(Call({"stat", "OFFICE/nas/" + path}),
                AllOf(FailsWith(1, "Cannot read 'smb:/nas/" + path),
                      FailsWith(1, "There is no such share, file or directory on the " + TheServer())));
  }
}

TEST_F(RealServer, SaysThatTheConnectionWasRefused) {
  server->Kill();
  for (const char* const location : {"OFFICE/nas", "OFFICE/nas/public"}) {
    EXPECT_THAT(Call({"ls", location}), FailsWith(1, TheServer() + " refused the connection."));
  }
}

TEST_F(RealServer, SaysThatAShareHoldsNoFilesWhateverItsCaseAndWhoeverAsks) {
  // A hint about the password would mislead here, since no logon makes such a share hold files.
  const auto holdsNoFiles = AllOf(FailsWith(1, "That share of the " + TheServer() + " holds no files."),
                                  Field(&Outcome::errors, Not(HasSubstr("password"))));
  for (const Arguments& user : {Arguments{}, Arguments{"--user", "alice"}}) {
    // Share names ignore case in SMB, so "ipc$" and "Printer/" have to get the same answer as the
    // server's own spelling.
    for (const char* const path : {"IPC$", "IPC$/", "ipc$", "printer", "Printer/"}) {
      Arguments command = user;
      command.insert(command.end(), {"ls", std::string("OFFICE/nas/") + path});
      EXPECT_THAT(Call(command), holdsNoFiles) << PrintToString(command);
    }
  }
  // A guest is denied below it, too.
  EXPECT_THAT(Call({"ls", "OFFICE/nas/printer/file"}), holdsNoFiles);
}

TEST_F(RealServer, SaysThatANameThatIsNoUtf8CannotBeSent) {
  // The first literal is split because a hex escape takes all the hex digits that follow, and 'b'
  // is one. The byte ff occurs nowhere in UTF-8, and c3 lacks its second byte.
  for (const std::string path : {"public/a\xff"
                                 "b",
                                 "public/\xc3", "\xff/file"}) {
    EXPECT_THAT(Call({"stat", "OFFICE/nas/" + path}),
                FailsWith(1, "A name in the path is not valid UTF-8, so it cannot be sent to the " + TheServer() + '.'))
        << path;
  }
}

TEST_F(RealServer, PasswordIsInNoOutput) {
  WriteFile(server->GetFolder("private") / "file");
  // A success, a missing name and a refused logon take different ways to the output. The wrong
  // password holds the same part as the matcher looks for, so one matcher serves all three.
  const struct {
    const char* password;
    const char* location;
    int status;
  } cases[] = {{SambaServer::Password, "OFFICE/nas/private", 0},
               {SambaServer::Password, "OFFICE/nas/private/none", 1},
               {"s3cret but wrong", "OFFICE/nas/private", 1}};
  // The part that no escaping changes.
  const auto discreet = Not(HasSubstr("s3cret"));
  for (const auto& [text, location, status] : cases) {
    const ScopedEnvironment given("QUARRIN_PASSWORD", text);
    EXPECT_THAT(Call({"--verbose", "--json", "--user", "alice", "tree", location}),
                FieldsAre(status, discreet, discreet));
  }
}

}  // namespace
}  // namespace Testing
