/*
 * Sends failures to the debug trace through one shared instance, built on first use, and ignores
 * the run number.
 */
#include "async/result_accumulator.h"

#include "async/guarded_call.h"
#include "common/diagnostics/trace.h"

namespace Async {

BarrierDebugTracer& BarrierDebugTracer::GetInstance() {
  static BarrierDebugTracer instance;
  return instance;
}

void BarrierDebugTracer::Accumulate(std::size_t /*run*/, const Common::Error& result) {
  TraceFailure(Common::TraceLevels::Debug, result);
}

}  // namespace Async
