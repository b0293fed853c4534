#pragma once

#include <cstddef>

#include "common/text/string.h"

namespace Common {

// Converts text in the code page of the host's language, up to `count` bytes or the first NUL. The code page is looked
// up at the first conversion and then kept. On failure `output` is empty. Any thread may call.
bool NarrowToUtf16(String& output, const char* text, std::size_t count);

}  // namespace Common
