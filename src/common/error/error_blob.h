#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/error/error.h"

// The byte form of an error chain, which the host reads and writes too. docs/hosting.md gives the layout.
namespace Common {

std::vector<std::uint8_t> SerializeError(const Error& error);

// Never throws for bad input. Bytes that do not begin like a blob with a record give success. A damaged first record
// gives an error with its code and line tag and nothing else; a damaged later record ends the chain before it.
Error DeserializeError(std::span<const std::uint8_t> blob);

// Tells the blob of a success from the other bytes that DeserializeError reads as success.
bool IsSuccessBlob(std::span<const std::uint8_t> blob);

}  // namespace Common
