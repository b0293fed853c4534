#include "clients/agent/blowfish.h"

// The EVP interface that supersedes these functions offers Blowfish only through the legacy provider, and loading that
// would change the host's process.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/blowfish.h>

namespace Serialization {

std::vector<std::uint8_t> BlowfishCrypt(std::span<const std::uint8_t> input, CryptDirection direction,
                                        std::span<const std::uint8_t> key, BlowfishVector initialVector) {
  std::vector<std::uint8_t> output(input.size());
  if (input.empty()) {
    return output;
  }
  BF_KEY schedule;
  BF_set_key(&schedule, static_cast<int>(key.size()), key.data());
  int position = 0;
  BF_cfb64_encrypt(input.data(), output.data(), static_cast<long>(input.size()), &schedule, initialVector.data(),
                   &position, direction == CryptDirection::Encrypt ? BF_ENCRYPT : BF_DECRYPT);
  return output;
}

}  // namespace Serialization
