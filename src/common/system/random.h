#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Common {

// A device that yields random bytes. Any number of threads may read at once.
class RandomDevice {
 public:
  // The device is opened once; a failure shows at every read.
  explicit RandomDevice(const char* path) noexcept;
  ~RandomDevice();

  RandomDevice(const RandomDevice&) = delete;
  RandomDevice& operator=(const RandomDevice&) = delete;

  // Always fills the buffer. If the device fails, that is reported as an assertion and the rest comes from the C
  // library's generator, whose bytes are predictable.
  void Fill(std::span<std::byte> buffer) const noexcept;

 private:
  // Returns the end of the buffer that the device has not filled.
  [[nodiscard]] std::span<std::byte> Read(std::span<std::byte> buffer) const noexcept;

  const int descriptor_;
};

// Fills the buffer from /dev/urandom, which stays open from the first call until the library is unloaded. Always
// returns true.
bool GetRandomBytes(void* buffer, std::uint32_t size) noexcept;

}  // namespace Common
