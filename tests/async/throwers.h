#pragma once

#include <stdexcept>
#include <vector>

#include "tests/support/async_fixtures.h"

namespace Testing {

// One way to throw, and the chain that a named operation makes of it.
struct Thrower {
  void (*raise)();
  Codes codes;
};

inline const std::vector<Thrower> Throwers = {
    {[] { throw Failure(7); }, {0xF90006, 7}},
    {[] { throw std::runtime_error("abc"); }, {0xF90007}},
    {[] { throw 42; }, {0xF90008}},
};

}  // namespace Testing
