#include "common/system/guid.h"

#include <cstdio>

#include "common/diagnostics/safe_assert.h"
#include "common/system/random.h"

namespace Common {

bool CreateGuid(Guid& guid, std::uint64_t options) noexcept {
  if (options != 0) {
    QUARRIN_ASSERT_FAILED("false");
    return false;
  }
  GetRandomBytes(&guid, sizeof(guid));
  // The variant and the version of a random GUID, as RFC 4122 defines them.
  guid.data4[0] = static_cast<std::uint8_t>((guid.data4[0] & 0x3F) | 0x80);
  guid.data3 = static_cast<std::uint16_t>((guid.data3 & 0x0FFF) | 0x4000);
  return true;
}

char* GuidToText(char* buffer, const Guid& guid) noexcept {
  if (buffer != nullptr) {
    const auto& last = guid.data4;
    std::snprintf(buffer, GuidTextLength + 1, "%08X-%04hX-%04hX-%02X%02X-%02X%02X%02X%02X%02X%02X", guid.data1,
                  guid.data2, guid.data3, last[0], last[1], last[2], last[3], last[4], last[5], last[6], last[7]);
  }
  return buffer;
}

std::string GuidToString(const Guid& guid) {
  std::array<char, GuidTextLength + 1> buffer{};
  return GuidToText(buffer.data(), guid);
}

}  // namespace Common
