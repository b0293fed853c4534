#pragma once

#include <memory>

#include "async/metronome.h"
#include "async/synchronization_callback.h"
#include "async/work.h"

namespace Async {

// Hands its owner's pending processing to the host's service when the thread is about to block or, once the metronome
// has been started, keeps it past a beat. Without a service the processing runs at once on the thread that asked.
//
// A beat calls the virtual functions from another thread, so whoever starts the metronome must stop it before the
// destructor of the fork starts.
class SynchronizationFork : private ScopedSynchronizationCallback, private MetronomeListener {
 public:
  // Never stops the walk along the chain.
  bool Synchronize(void* context) final;

  // Synchronizes this fork alone. True when it is suspended, in which case the request is served later.
  virtual bool TrySynchronize();

  // Does nothing without a service.
  void StartMetronome();
  void StopMetronome() { Stop(); }

  // Takes `work` and has the service run it; a failure is traced. False, with the work left, when there is no service.
  static bool ForkWork(std::unique_ptr<Work>& work);

 private:
  virtual bool IsDetachmentNeeded(void* context) = 0;

  // The work that goes on with the pending processing, or null.
  virtual std::unique_ptr<Work> MakeDetachedWork() = 0;

  void Beat() final { TrySynchronize(); }
};

}  // namespace Async
