#pragma once

#include <cstdint>
#include <memory>

namespace Serialization {

// A byte buffer that its copies share. `data` may be null when `size` is 0.
struct SharedBytes {
  std::shared_ptr<std::uint8_t[]> data;
  std::uint64_t size = 0;
};

}  // namespace Serialization
