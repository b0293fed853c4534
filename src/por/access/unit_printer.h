#pragma once

#include <iosfwd>
#include <string_view>

#include "common/error/error.h"
#include "common/text/string.h"
#include "por/model/fwd.h"

// Unit trees as indented UTF-8 text for people to read, one line per unit:
//
//   Root (Composite)
//     [Is (Common::String) = Demo]
//     Count (j) = 3
//     Password (Common::String) = ***
//
// These dumps travel in errors and logs, so every text and blob at or below a secret (secrets.h) is written as ***.
// Without `newline`, everything goes on one line.
namespace Por::Util {

// The dump of `unit` under the name "Root".
Common::String UnitToString(const View::Unit& unit);

// The same for a unit taken from below a secret, which the unit itself does not show.
Common::String SecretUnitToString(const View::Unit& unit);

// The same for a diff, which leaves out the traits that it does not change: where `destination` has a secret, so has
// the diff.
Common::String DiffToString(const View::Unit& diff, const View::Unit& destination);

// Writes `unit` under the name "Root".
void PrintUnit(const View::Unit& unit, std::string_view indent, std::ostream& stream, bool newline);

// `name` counts as the name of a property; `prefix` goes before it.
void PrintNamedUnit(const View::Unit& unit, Common::StringView name, std::string_view indent, std::string_view prefix,
                    bool newline, std::ostream& stream);

// `traits` may be null.
void PrintTraits(const View::Traits* traits, std::string_view indent, std::ostream& stream, bool newline);

// Writes the code, line tag and message of the error and, each one level deeper, of its causes.
void PrintErrorChain(std::string_view name, std::string_view indent, std::string_view prefix,
                     const Common::Error& error, std::ostream& stream, bool newline);

}  // namespace Por::Util
