#pragma once

#include "tests/support/scoped_environment.h"

namespace Testing {

// The settings with which the obscured texts of the tests were made.
struct ObscurerEnvironment {
  const ScopedEnvironment key{"VENDREL_OBSCURER_KEY", "0123456789abcdef"};
  const ScopedEnvironment initialVector{"VENDREL_OBSCURER_IV", "testtest"};
  const ScopedEnvironment marker{"VENDREL_OBSCURER_MARKER", "test-marker"};
};

}  // namespace Testing
