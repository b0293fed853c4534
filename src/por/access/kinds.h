#pragma once

#include "por/model/fwd.h"

namespace Por::Util {

bool IsSameKind(const View::Unit& left, const View::Unit& right);
bool IsArray(const View::Unit& unit);
bool IsComposite(const View::Unit& unit);

// An array with the trait "Searchable", whose elements a "Like" pattern looks through.
bool IsSearchableArray(const View::Unit& unit);

}  // namespace Por::Util
