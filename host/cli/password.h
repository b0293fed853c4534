#pragma once

#include <string>

namespace Host {

// Takes it from QUARRIN_PASSWORD, or else asks at the terminal without echo. Throws UsageError when there is neither,
// and Errors::Interrupted for Ctrl-C.
std::string GetPassword(const std::string& user);

}  // namespace Host
