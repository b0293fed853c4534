#pragma once

#include "common/text/string.h"

namespace Common {

struct Credentials {
  String userName;
  String password;

  friend bool operator==(const Credentials&, const Credentials&) = default;
};

}  // namespace Common
