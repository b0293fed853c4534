#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/error/location.h"
#include "common/text/string.h"

namespace Dml {

// Tells the host which source line a request comes from. Write it as CallerLocation(QUARRIN_HERE).
struct CallerLocation {
  explicit CallerLocation(const Common::ErrorLocation& location)
      : tag(location.lineTag), file(Common::ViewOf(location.file)), line(location.line) {}

  std::uint64_t tag;
  std::string file;
  std::uint32_t line;

  // Opaque bytes for the host. The module sends none.
  std::shared_ptr<const std::uint8_t[]> payload;
  std::uint64_t payloadLength = 0;
};

}  // namespace Dml
