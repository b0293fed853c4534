#pragma once

// The unit model. A unit is one value of one of seventeen kinds plus a set of traits; arrays and composites nest units
// into trees, in which every unit has exactly one owner.
//
// Units are reached through three layers of interfaces, each extending the one before. A unit may come from the host's
// own implementation of them, so it is never cast down to a concrete class. Nothing here is synchronized: a tree is
// changed by one thread at a time.

#include "por/model/construction.h"  // IWYU pragma: export
#include "por/model/modification.h"  // IWYU pragma: export
#include "por/model/unit_factory.h"  // IWYU pragma: export
#include "por/model/view.h"          // IWYU pragma: export
