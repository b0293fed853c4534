#pragma once

#include <cstddef>

#include "tests/support/fault_sweep.h"

namespace Testing {

// The program that links this replaces the global operator new and delete, which the loaded library calls too.

// While it exists, each allocation on this thread is a step of the counter, and the failing one throws std::bad_alloc.
class FailingAllocations {
 public:
  FailingAllocations();
  ~FailingAllocations();

  FailingAllocations(const FailingAllocations&) = delete;
  FailingAllocations& operator=(const FailingAllocations&) = delete;

  static FaultCounter& Counter();

 private:
  const FaultCounter::Armed armed_;
};

// How many blocks have been allocated and not yet released, on all threads.
std::ptrdiff_t CountLiveAllocations();

}  // namespace Testing
