#pragma once

#include <atomic>
#include <memory>

#include "async/action.h"
#include "async/job_control.h"
#include "common/sync/event.h"

namespace Async {

// The host's time source.
class Metronome : public Common::NonCopyable {
 public:
  // Completes `handler` with success at the next beat, or with a failure when the job is cancelled.
  virtual std::shared_ptr<Job> WaitBeat(ActionHandler& handler) = 0;
};

class MetronomeSource : public Common::NonCopyable {
 public:
  // The metronome belongs to the host, as does the meaning of `period`.
  virtual Metronome* GetMetronome(int period) = 0;
};

// Waits for one beat. A listener that was started must be stopped before the destruction of the class that implements
// Beat() begins.
class MetronomeListener : private ActionHandler {
 public:
  // False, after a failed assertion, when the listener has been started before.
  bool Start(Metronome& metronome);

  // Returns when Beat() has either ended or will never be called. Must not be called from Beat().
  void Stop();

 private:
  enum State { StateIdle, StateWorking, StateStopping, StateDone };

  void Completed(const Common::Error& result) final;

  // Called on a thread of the host's choice.
  virtual void Beat() = 0;

  JobControl control_;
  std::atomic<State> state_ = StateIdle;
  Common::Event stopped_{/*manualReset=*/true, /*signalled=*/false};  // Set when StateStopping is left.
};

}  // namespace Async
