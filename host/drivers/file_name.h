#pragma once

#include <string>
#include <string_view>

#include "common/text/string.h"

namespace Host {

// A name on disk or on the command line is bytes. Each byte that is not part of well-formed UTF-8 becomes the lone
// surrogate U+DC00 plus its value, so that every name can be listed and found again.
Common::String DecodeFileName(std::string_view bytes);
std::string EncodeFileName(Common::StringView name);

// Whether `name` is well-formed UTF-16, and so has a form in any encoding: it holds no raw byte and no other lone
// surrogate.
bool IsWellFormed(Common::StringView name);

// Whether `name` can only mean an entry of a directory: it is not empty, "." or "..", and holds no slash or NUL.
bool IsPlainName(Common::StringView name);

}  // namespace Host
