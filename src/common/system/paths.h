#pragma once

#include <string>
#include <string_view>

#include "common/text/string.h"

namespace Common {

// The absolute path of the file that holds this code. If the loader knows it by a relative name, that is resolved
// against the present working directory, and is empty when the system cannot tell that directory; if by a bare name or
// not at all, the result is the path of the executable.
[[nodiscard]] std::string GetModulePath();

// The same through WidenPath().
[[nodiscard]] String GetModulePathWide();

// Decoded from the code page of the host's language. Empty if the system cannot tell.
[[nodiscard]] String GetExecutablePath();

// What follows the last "/", or all of a path without one.
[[nodiscard]] String GetFileName(StringView path);

// Where `path` leads from `directory`, worked out from the texts alone: ".." does not follow symbolic links.
[[nodiscard]] std::string ResolvePath(std::string directory, std::string_view path);

// Gives every byte a code unit of its own: ASCII stays, and 0x80 to 0xFF become the private-use U+F880 to U+F8FF.
[[nodiscard]] String WidenPath(std::string_view path);

}  // namespace Common
