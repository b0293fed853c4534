#include "tests/support/fault_sweep.h"

namespace Testing {

bool FaultCounter::Fails() {
  return armed_ && ++steps_ == failing_;
}

void FaultCounter::Restart(std::size_t failing) {
  steps_ = 0;
  failing_ = failing;
}

std::size_t SweepFaults(FaultCounter& counter, const std::function<void()>& run) {
  std::size_t failing = 0;
  do {
    counter.Restart(++failing);
    run();
  } while (counter.HasFailed());
  counter.Restart(0);
  return failing;
}

}  // namespace Testing
