#pragma once

#include <memory>
#include <mutex>
#include <thread>

#include "host/components/request.h"
#include "host/drivers/descriptor.h"

namespace Host {

// Makes Ctrl-C cancel the running request; a second one ends the process at once. It must be made before any other
// thread is started, so that all of them leave the signal to it.
//
// A process that starts with SIGINT ignored, as a shell's background job does, goes on ignoring it: then nothing is
// set up.
class Interruption {
 public:
  Interruption();
  ~Interruption();

  // As RunRequest, but after Ctrl-C it throws Errors::Interrupted, once the request has ended.
  Answer Run(const StartRequest& start);

  // To be called once nothing is left to cancel. Returns Errors::Interrupted for a Ctrl-C that Run has not thrown, so
  // that one announced as cancelling always ends as cancelled. From then on a first Ctrl-C comes too late to be
  // announced, and is not heeded; a second still ends the process at once.
  [[nodiscard]] Common::Error Close();

 private:
  void AwaitSignal();

  // `job` may be null. Cancels it if Ctrl-C has come already.
  void Watch(std::shared_ptr<Async::Job> job);
  void ThrowIfInterrupted();

  // Guards the members up to the descriptors. It is held while the job is cancelled, so that the module cannot be
  // unloaded under that call.
  std::mutex mutex_;
  std::shared_ptr<Async::Job> job_;
  bool interrupted_ = false;
  bool thrown_ = false;  // Whether Run has thrown Errors::Interrupted.
  bool closing_ = false;

  // The thread reads the signal from the one, and is woken to end by the other, which no disposition or mask can
  // swallow.
  Descriptor signals_;
  Descriptor wakeUp_;
  std::thread thread_;
};

Common::Error MakeInterruptedError();

}  // namespace Host
