#pragma once

#include <atomic>
#include <cstdint>

#include "async/quantum_work.h"
#include "async/work.h"

namespace Async::Detail {

// Presents a borrowed quantum work to the service, and is the processor that the work runs with. It executes once.
class QuantumWorkAdaptor : public Work, public QuantumProcessor {
 public:
  explicit QuantumWorkAdaptor(QuantumWork& work) : work_(work) {}

  Common::Error Execute() override;
  void Cancel() override { state_ = STATE_CANCELLED; }
  Common::Error Process(WorkQuantum& quantum) override { return Execute(quantum); }

 private:
  enum State : std::uint64_t { STATE_IDLE, STATE_WORKING, STATE_CANCELLED };

  // The body of Process(). Both ways of being cancelled are reported from a function named Execute.
  Common::Error Execute(WorkQuantum& quantum);

  QuantumWork& work_;
  std::atomic<State> state_ = STATE_IDLE;
};

}  // namespace Async::Detail
