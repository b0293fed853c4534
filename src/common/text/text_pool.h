#pragma once

#include <string_view>

namespace Common {

// A NUL-terminated copy of `text` that lives until the library is unloaded; equal texts give the same pointer. May be
// called from any thread.
const char* InternText(std::string_view text);

}  // namespace Common
