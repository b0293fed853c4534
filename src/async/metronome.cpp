/*
 * Waits for one beat, with a state that goes from idle to working to done, or by way of stopping
 * when Stop() comes first. Completed() ends the wait and releases a blocked Stop().
 */
#include "async/metronome.h"

#include "async/action_adaptor.h"
#include "common/diagnostics/safe_assert.h"

namespace Async {

bool MetronomeListener::Start(Metronome& metronome) {
  State state = StateIdle;
  if (!state_.compare_exchange_strong(state, StateWorking)) {
    QUARRIN_ASSERT(!"Metronome logic broken.");
    return false;
  }
  ActionRefAdaptor waitBeat([&](ActionHandler& handler) { return metronome.WaitBeat(handler); });
  control_.SafeRun(waitBeat, *this, nullptr);
  return true;
}

void MetronomeListener::Stop() {
  State state = StateWorking;
  // On failure the exchange loads the actual state, and idle or done leaves nothing to wait for.
  // On success `state` still reads working.
  if (state_.compare_exchange_strong(state, StateStopping)) {
    control_.Cancel();
  } else if (state == StateIdle || state == StateDone) {
    return;
  }
  QUARRIN_ASSERT_AS(state == StateWorking, "State == StateWorking");
  stopped_.Wait();
}

void MetronomeListener::Completed(const Common::Error& result) {
  if (result.IsSuccess()) {
    CallAndTraceExceptions([this] { Beat(); });
  }
  // Unless a Stop() is waiting, the listener may be destroyed as soon as the state has changed.
  if (state_.exchange(StateDone) == StateStopping) {
    stopped_.Set();
  }
}

}  // namespace Async
