#pragma once

#include <string>
#include <string_view>

#include "common/error/error.h"

namespace Host {

// The text as UTF-8 that cannot steer a terminal or pose as another line: control characters, those that change the
// direction of writing and bytes that are no UTF-8 are written as \xNN or \uNNNN.
std::string MakeHarmless(Common::StringView text);

// Writes a message to standard error under the program's name, after whatever has been printed so far. Each of its
// lines is made harmless.
void Complain(std::string_view message);

// The same for the messages of the whole chain.
void Complain(const Common::Error& error);

}  // namespace Host
