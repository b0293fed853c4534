#pragma once

#include <cstdint>
#include <memory>

#include "async/thread_environment.h"
#include "platform/api.h"

namespace Host {

// All that this host keeps for a thread is a number, 0 to begin with.
QUARRIN_API std::uint64_t GetThreadTag();
QUARRIN_API void SetThreadTag(std::uint64_t tag);

class ThreadTagManager final : public Async::ThreadEnvironmentManager {
 public:
  std::shared_ptr<Async::ThreadEnvironment> CaptureEnvironment() override;
};

}  // namespace Host
