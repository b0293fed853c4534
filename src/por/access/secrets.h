#pragma once

#include <string_view>

#include "por/model/fwd.h"

// What must not show in an error or a log. Everything below a secret is secret too, traits included.
namespace Por::Util {

// True for a unit that carries "Obscured", and for a composite whose "Is" is "Common::Credentials".
bool IsSecretUnit(const View::Unit& unit);

// True for the names under which records keep passwords, tokens and keys.
bool IsSecretPropertyName(std::string_view name);

}  // namespace Por::Util
