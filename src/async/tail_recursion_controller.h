#pragma once

#include <memory>
#include <thread>

#include "common/non_copyable.h"
#include "common/sync/mutex.h"

namespace Async {

// The base of an object that goes on from one piece of work to the next when the piece completes. A completion may
// arrive deep inside the call that started the piece; the controller runs the continuations as a loop instead of
// letting them nest.
//
// The next iteration may start on another thread as soon as it has been asked for: on the thread that asks, or on the
// host's service when the current iteration blocks or outlasts a beat of the metronome. From then on the current
// iteration must leave the object's state alone.
class TailRecursionController : public Common::NonCopyable {
 public:
  // Asks for another iteration. True when the loop has run on this thread; false when this thread is inside the loop
  // already, which will run the iteration once the current one has returned.
  bool Continue();

  // Runs iterations for as long as they are asked for. On a new controller the first one counts as asked for.
  void Process();

 protected:
  // A share of the derived object.
  virtual std::shared_ptr<void> KeepAlive() = 0;

  // What this throws is traced and ends only that iteration.
  virtual void Iterate() = 0;

 private:
  class ProcessingDetachment;

  bool TryEnter(bool reentering, ProcessingDetachment& fork);
  void Disown();
  bool Leave(ProcessingDetachment*& pendingFork);

  Common::Mutex mutex_;  // Guards the members below.
  bool requested_ = true;
  std::thread::id ownerThread_;                  // Whose loop took the latest iteration.
  ProcessingDetachment* pendingFork_ = nullptr;  // On the stack of that loop.
};

}  // namespace Async
