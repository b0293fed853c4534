#pragma once

#include "por/model/fwd.h"

namespace Por {

// Whether `source` fits `pattern`, an ordinary unit tree that is read like this:
//
// - Nil without traits matches everything. Any other pattern matches only units of its own kind.
// - Each trait names an operator, such as "Is", "Like" or "Or", and holds its operand. All must be met.
// - Each property of a composite must be matched by the source's property of that name; the source may have more.
// - The pattern's own value is compared only when it has no traits and is no composite.
//
// An unknown operator or an operand that does not suit it throws Errors::MalformedPattern, and a "Between" without both
// bounds Errors::EmptyAccessor, but only if the match gets as far as that trait.
bool MatchUnit(const View::Unit& source, const View::Unit& pattern);

}  // namespace Por
