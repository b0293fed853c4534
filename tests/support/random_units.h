#pragma once

#include <cstdint>

#include "por/model/unit.h"

namespace Testing {

// A tree of any of the seventeen kinds, with traits, that depends only on the seed. It has awkward names, texts and
// numbers, but no NaN, so it equals its copies. Units nest at most `depth` levels below the root.
Por::UnitPtr MakeRandomUnit(std::uint64_t seed, int depth = 3);

}  // namespace Testing
