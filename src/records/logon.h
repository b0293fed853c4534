#pragma once

#include "common/text/string.h"

namespace AccessManagement {

// What the host's resolver turns into credentials. Either text may be a token that stands for stored ones.
struct Logon {
  Common::String userName;
  Common::String password;

  friend bool operator==(const Logon&, const Logon&) = default;
};

}  // namespace AccessManagement
