#pragma once

#include <cstdint>

#include "host/drivers/descriptor.h"

namespace Testing {

// A free TCP port of 127.0.0.1, which the system gives to nobody else until the end of the scope. It refuses
// connections until Listen() is called or a server binds it with SO_REUSEADDR.
class LoopbackPort {
 public:
  LoopbackPort();

  std::uint16_t GetNumber() const { return number_; }
  bool AcceptsConnections() const;

  // Makes it a server that never says a word.
  void Listen();
  // Blocks until a client has connected.
  Host::Descriptor Accept();

 private:
  const Host::Descriptor socket_;
  std::uint16_t number_ = 0;
};

}  // namespace Testing
