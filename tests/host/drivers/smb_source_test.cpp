#include "host/drivers/smb_source.h"

#include <cerrno>
#include <future>
#include <latch>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "common/text/utf.h"
#include "host/drivers/errors.h"
#include "host/drivers/network_driver.h"
#include "tests/host/drivers/peer_name_hook.h"
#include "tests/support/errors.h"
#include "tests/support/hosted_module.h"
#include "tests/support/loopback_port.h"
#include "tests/support/samba_test.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Host::Errors;
using testing::Each;

// The built library, with the server as its host "files".
class SmbSource : public SambaTest {
 protected:
  void UseServer(std::chrono::milliseconds timeout = Host::SmbServer().timeout) {
    const auto source = Host::MakeSmbSource({SambaServer::Address, server->GetPort(), timeout});
    components_.drivers.Add(Host::MakeNetworkDriver({{u"OFFICE", {{u"files", source}}}}));
    provider_ = &module_.GetProvider("SmbFileItemProvider");
    WriteFiles(server->GetFolder("public"), FileCount);
    WriteFiles(server->GetFolder("private"), FileCount);
  }

  // The driver's reason, or 0 for a complete listing.
  Common::ErrorCode TryToList(Common::StringView share, const Vorel::Zat::RequestOptions& options = nullptr) {
    const Host::Answer answer = List(*provider_, KeyOf(share), options);
    EXPECT_EQ(answer.result, Common::Success);
    const Common::Error error = answer.items.empty() ? Common::Success : ErrorOf(*answer.items.back());
    EXPECT_EQ(answer.items.size(), error.IsFailure() ? 1U : FileCount);
    return error.IsFailure() ? error.GetCause().GetCode() : 0;
  }

  // What the driver alone throws when a guest lists the shares of the server on `port`.
  static Common::Error ErrorOfListingShares(std::uint16_t port) {
    const auto session = Host::MakeSmbSource({SambaServer::Address, port})->Connect({});
    return ErrorThrownBy([&] { return session->List({}); });
  }

  // Each thread lists again and again. Once all are at it, `mishap` strikes. Returns the reason that stopped each.
  Codes ListUntilFailure(int threadCount, void (SambaServer::*mishap)()) {
    std::latch running(threadCount);
    std::vector<std::future<Common::ErrorCode>> threads(threadCount);
    for (auto& thread : threads) {
      thread = std::async(std::launch::async, [&] {
        Common::ErrorCode reason = TryToList(u"public/");
        EXPECT_EQ(reason, 0U);
        running.count_down();
        while (reason == 0) {
          reason = TryToList(u"public/");
        }
        return reason;
      });
    }
    running.wait();
    (*server.*mishap)();
    Codes reasons;
    for (auto& thread : threads) {
      reasons.push_back(thread.get());
    }
    return reasons;
  }

 private:
  static constexpr unsigned FileCount = 50;

  Host::StandardComponents components_;
  Host::LoadedModule module_{GetModuleFile(), components_.provider};
  Vorel::Zat::ItemProvider* provider_ = nullptr;
};

TEST_F(SmbSource, NeverLendsOneUsersConnectionToAnother) {
  UseServer();
  const auto alice = MakeLogonOptions(u"alice", Common::ConvertToUtf16(SambaServer::Password));
  for (const Vorel::Zat::RequestOptions& other :
       {Vorel::Zat::RequestOptions(), MakeLogonOptions(u"alice", u"wrong"), MakeLogonOptions(u"bob", u"")}) {
    EXPECT_EQ(TryToList(u"private/", alice), 0U);
    EXPECT_EQ(TryToList(u"private/", other), AccessDenied);
  }
}

TEST_F(SmbSource, RequestsEndWhenTheServerIsKilledAndWorkWhenItIsBack) {
  UseServer();
  EXPECT_THAT(ListUntilFailure(4, &SambaServer::Kill), Each(ServerUnreachable));
  server->Restart();
  EXPECT_EQ(TryToList(u"public/"), 0U);
}

// The system completes the handshake while the server still listens, and resets the connection when the listening
// socket closes before the server has accepted it. The library then reports a lack of memory.
TEST_F(SmbSource, AServerThatDiesWhileAConnectionIsMadeHasLostIt) {
  std::optional<LoopbackPort> dying(std::in_place);
  dying->Listen();
  const std::uint16_t port = dying->GetNumber();
  BeforeNextPeerName([&] {
    dying.reset();
    return 0;
  });
  const Common::Error error = ErrorOfListingShares(port);
  EXPECT_EQ(error.GetCode(), ServerUnreachable);
  EXPECT_EQ(error.GetMessage(), Common::ConvertToUtf16("The connection to the server at 127.0.0.1 (port " +
                                                       std::to_string(port) + ") was lost."));
}

// The library reports a connection that it cannot set up as a lack of memory. Here the server is sound, and answers.
TEST_F(SmbSource, ALackOfMemoryIsReportedAsSuchWhileTheServerAnswers) {
  BeforeNextPeerName([] { return ENOBUFS; });
  const Common::Error error = ErrorOfListingShares(server->GetPort());
  EXPECT_EQ(error.GetCode(), OtherFailure);
  EXPECT_EQ(error.GetMessage(),
            Common::ConvertToUtf16("The request to the server at 127.0.0.1 (port " + std::to_string(server->GetPort()) +
                                   ") failed: Cannot allocate memory."));
}

TEST_F(SmbSource, RequestsEndWhenTheServerIsFrozenAndWorkWhenItIsBack) {
  UseServer(1500ms);
  // One of them is on an open connection, and the other has to make a new one.
  EXPECT_THAT(ListUntilFailure(2, &SambaServer::Freeze), Each(ServerSilent));
  server->Thaw();
  EXPECT_EQ(TryToList(u"public/"), 0U);
}

TEST_F(SmbSource, ReplacesAConnectionThatWasLostWhileIdle) {
  UseServer();
  EXPECT_EQ(TryToList(u"public/"), 0U);
  server->Restart();
  EXPECT_EQ(TryToList(u"public/"), 0U);
}

}  // namespace
}  // namespace Testing
