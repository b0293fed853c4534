#pragma once

#include <cstddef>

#include "common/error/error.h"
#include "common/non_copyable.h"

namespace Async {

// Collects the results of several runs.
class ResultAccumulator : public Common::NonCopyable {
 public:
  virtual void Accumulate(std::size_t run, const Common::Error& result) = 0;
};

// Writes each failure to the trace and keeps nothing.
class BarrierDebugTracer final : public ResultAccumulator {
 public:
  static BarrierDebugTracer& GetInstance();

  void Accumulate(std::size_t run, const Common::Error& result) override;
};

}  // namespace Async
