#include "common/system/random.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "common/diagnostics/safe_assert.h"
#include "common/diagnostics/safe_close.h"

namespace Common {
namespace {

void FillWithPseudoRandomBytes(std::span<std::byte> buffer) noexcept {
  [[maybe_unused]] static const bool seeded = [] {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    return true;
  }();
  for (std::byte& byte : buffer) {
    byte = static_cast<std::byte>(std::rand());
  }
}

}  // namespace

RandomDevice::RandomDevice(const char* path) noexcept : descriptor_(open(path, O_RDONLY | O_CLOEXEC)) {}

RandomDevice::~RandomDevice() {
  if (descriptor_ >= 0) {
    SafeClose(descriptor_);
  }
}

void RandomDevice::Fill(std::span<std::byte> buffer) const noexcept {
  const std::span<std::byte> unfilled = Read(buffer);
  if (!unfilled.empty()) {
    FillWithPseudoRandomBytes(unfilled);
  }
}

std::span<std::byte> RandomDevice::Read(std::span<std::byte> buffer) const noexcept {
  if (descriptor_ < 0) {
    QUARRIN_ASSERT(!"Can't open random device");
    return buffer;
  }
  while (!buffer.empty()) {
    const ssize_t count = read(descriptor_, buffer.data(), buffer.size());
    if (count > 0) {
      buffer = buffer.subspan(static_cast<std::size_t>(count));
    } else if (count == 0 || errno != EINTR) {
      QUARRIN_ASSERT(!"Can't read from random device");
      break;
    }
  }
  return buffer;
}

bool GetRandomBytes(void* buffer, std::uint32_t size) noexcept {
  static const RandomDevice device("/dev/urandom");
  device.Fill({static_cast<std::byte*>(buffer), size});
  return true;
}

}  // namespace Common
