#include "tests/support/samba_server.h"

#include <sys/prctl.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace Testing {
namespace {

using namespace std::chrono_literals;

// Waits for its input to end, which it does when this process dies. It has to outlast the signals that follow: the
// system hangs up on a stopped group that has lost its parent, and smbd terminates its group as it leaves. The folder
// is removed from outside the group, once nothing writes to it.
constexpr char KeeperScript[] = R"(
trap '' HUP TERM
echo ready >&2
read -r line
setsid sh -c 'kill -KILL "-$1"; rm -rf "$0"' "$0" $$
)";

// @ stands for the temporary folder. Samba wants a system account behind each user; root can read that folder.
constexpr std::string_view Configuration = R"([global]
server role = standalone server
netbios name = TESTSERVER
interfaces = 127.0.0.1
bind interfaces only = yes
disable netbios = yes
multicast dns register = no
load printers = no
disable spoolss = yes
rpc start on demand helpers = no
private dir = @/state
lock directory = @/state
state directory = @/state
cache directory = @/state
pid directory = @/state
binddns dir = @/state
ncalrpc dir = @/rpc
log file = @/log
username map = @/users
force user = root
[public]
path = @/shares/public
guest ok = yes
[private]
path = @/shares/private
[printer]
path = @/state
printable = yes
)";

}  // namespace

std::optional<std::string> SambaServer::FindObstacle() {
  return geteuid() == 0 ? std::nullopt : std::optional<std::string>("Only root can start the Samba server.");
}

SambaServer::SambaServer() {
  // Makes the daemons' orphans children of this process, so that Kill() can wait for them.
  CheckCall(prctl(PR_SET_CHILD_SUBREAPER, 1), "prctl");
  Configure();
  Start();
}

SambaServer::~SambaServer() {
  Kill();
}

void SambaServer::Kill() {
  if (!keeper_) {
    return;
  }
  const pid_t group = keeper_->GetId();
  kill(-group, SIGKILL);
  daemons_.clear();
  keeper_.reset();
  while (waitpid(-group, nullptr, 0) > 0) {
  }
}

void SambaServer::Freeze() {
  CheckCall(kill(-keeper_.value().GetId(), SIGSTOP), "kill");
  CheckCall(kill(keeper_->GetId(), SIGCONT), "kill");
}

void SambaServer::Thaw() {
  CheckCall(kill(-keeper_.value().GetId(), SIGCONT), "kill");
}

void SambaServer::Restart() {
  Kill();
  Start();
}

void SambaServer::Configure() const {
  for (const auto& folder : {folder_ / "state", GetFolder("public"), GetFolder("private")}) {
    std::filesystem::create_directories(folder);
  }
  std::string text;
  for (const char character : Configuration) {
    text += character == '@' ? folder_.GetPath().string() : std::string(1, character);
  }
  WriteFile(folder_ / "smb.conf", text);
  WriteFile(folder_ / "users", std::string("root = ") + User + '\n');

  const std::string line = std::string(Password) + '\n';
  const Outcome added =
      Process({"/usr/bin/smbpasswd", "-c", folder_ / "smb.conf", "-s", "-a", "root"}).Finish(line + line);
  if (added.status != 0) {
    throw std::runtime_error("smbpasswd failed: " + added.errors);
  }
}

void SambaServer::Start() {
  keeper_.emplace(std::vector<std::string>{"/bin/sh", "-c", KeeperScript, folder_.GetPath()},
                  ProcessOptions{.group = 0});
  const auto start = [&](std::vector<std::string> command) {
    command.insert(command.end(), {"--foreground", "--no-process-group", "--configfile", folder_ / "smb.conf",
                                   "--log-basename", folder_.GetPath()});
    daemons_.emplace_back(std::move(command), ProcessOptions{.group = keeper_->GetId()});
  };
  try {
    keeper_->AwaitOnStandardError("ready");
    std::filesystem::remove_all(folder_ / "rpc");
    start({"/usr/sbin/smbd", "--port", std::to_string(GetPort())});
    // It answers the question for the shares. If smbd started it on demand, it would leave the process group.
    start({"/usr/libexec/samba/samba-dcerpcd", "/usr/libexec/samba/rpcd_classic", "/usr/libexec/samba/rpcd_winreg"});
    AwaitReadiness();
  } catch (...) {
    Kill();
    throw;
  }
}

// The daemons give no sign when they are ready, so their sockets are watched.
void SambaServer::AwaitReadiness() const {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!exists(folder_ / "rpc/np/srvsvc") || !exists(folder_ / "rpc/np/winreg") || !port_.AcceptsConnections()) {
    if (daemons_.front().HasEnded() || daemons_.back().HasEnded() || std::chrono::steady_clock::now() > deadline) {
      std::ostringstream log;
      log << std::ifstream(folder_ / "log").rdbuf();
      throw std::runtime_error("The Samba server did not start.\n" + log.str());
    }
    std::this_thread::sleep_for(10ms);
  }
}

}  // namespace Testing
