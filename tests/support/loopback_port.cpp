/*
 * Reserves a port by keeping a bound socket that does not listen, so connections to it are
 * refused. Listen() turns the same socket into a server and has to come before Accept().
 */
#include "tests/support/loopback_port.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include "tests/support/process.h"

namespace Testing {
namespace {

Host::Descriptor MakeSocket() {
  return Host::Descriptor(CheckCall(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "socket"));
}

sockaddr_in MakeAddress(std::uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

}  // namespace

LoopbackPort::LoopbackPort() : socket_(MakeSocket()) {
  const int on = 1;
  sockaddr_in address = MakeAddress(0);
  socklen_t size = sizeof address;
  // Port 0 lets the system pick. SO_REUSEADDR is set only afterwards, since with it the pick could
  // fall on a port that another such socket holds.
  CheckCall(bind(socket_.Get(), reinterpret_cast<sockaddr*>(&address), size), "bind");
  CheckCall(setsockopt(socket_.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on), "setsockopt");
  CheckCall(getsockname(socket_.Get(), reinterpret_cast<sockaddr*>(&address), &size), "getsockname");
  number_ = ntohs(address.sin_port);
}

bool LoopbackPort::AcceptsConnections() const {
  const sockaddr_in address = MakeAddress(number_);
  // The probe is a real connection, so after Listen() it can be what Accept() returns.
  return connect(MakeSocket().Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

void LoopbackPort::Listen() {
  CheckCall(listen(socket_.Get(), SOMAXCONN), "listen");
}

Host::Descriptor LoopbackPort::Accept() {
  return Host::Descriptor(CheckCall(accept4(socket_.Get(), nullptr, nullptr, SOCK_CLOEXEC), "accept4"));
}

}  // namespace Testing
