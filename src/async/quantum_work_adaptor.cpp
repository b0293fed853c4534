/*
 * Runs the work and checks for a cancel before and after each quantum that it passes back through
 * Process().
 */
#include "async/quantum_work_adaptor.h"

#include "async/error.h"
#include "common/diagnostics/safe_assert.h"

namespace Async::Detail {

Common::Error QuantumWorkAdaptor::Execute() {
  // If Cancel() came first, the old value is cancelled and the work is not started.
  const State state = state_.exchange(STATE_WORKING);
  if (state == STATE_IDLE) {
    return work_.Run(*this);
  }
  QUARRIN_ASSERT(state == STATE_CANCELLED && "State logic broken.");
  return MakeCancelledError(QUARRIN_HERE);
}

Common::Error QuantumWorkAdaptor::Execute(WorkQuantum& quantum) {
  if (state_ == STATE_WORKING) {
    Common::Error result = quantum.Execute();
    // A cancel during the quantum replaces its result, even a success.
    if (state_ == STATE_WORKING) {
      return result;
    }
  }
  return MakeCancelledError(QUARRIN_HERE);
}

}  // namespace Async::Detail
