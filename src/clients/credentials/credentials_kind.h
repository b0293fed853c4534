#pragma once

#include <cstdint>

namespace CredentialsManagement {

// What credentials are for. The host knows more kinds than these.
enum class CredentialsKind : std::uint32_t {
  Location = 5,  // The share or server that is opened.
  Archive = 6,   // Only the password counts.
  VmFileLocation = 9,
};

}  // namespace CredentialsManagement
