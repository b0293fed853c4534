#include "tests/host/drivers/peer_name_hook.h"

#include <dlfcn.h>
#include <sys/socket.h>

#include <cerrno>
#include <mutex>
#include <utility>

namespace Testing {
namespace {

constinit std::mutex actionMutex;
std::function<int()> nextAction;  // Guarded by actionMutex.

std::function<int()> TakeAction() {
  const std::lock_guard lock(actionMutex);
  return std::exchange(nextAction, nullptr);
}

}  // namespace

void BeforeNextPeerName(std::function<int()> action) {
  const std::lock_guard lock(actionMutex);
  nextAction = std::move(action);
}

}  // namespace Testing

// Visible, as only an exported definition stands in for the system's in the libraries. The next definition after
// this program's is the system's, or a sanitizer's that calls it.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): the system's names are reserved.
extern "C" __attribute__((visibility("default"))) int getpeername(int socket, sockaddr* __restrict address,
                                                                  socklen_t* __restrict size) noexcept {
  using Function = int (*)(int, sockaddr*, socklen_t*);
  static const auto next = reinterpret_cast<Function>(dlsym(RTLD_NEXT, "getpeername"));
  if (const std::function<int()> action = Testing::TakeAction()) {
    if (const int number = action(); number != 0) {
      errno = number;
      return -1;
    }
  }
  return next(socket, address, size);
}
