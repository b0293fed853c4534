#pragma once

#include "host/platform/run_counter.h"
#include "platform/async_service.h"

// The host's own service runs each work on a pool thread, never inline, and starts it even while all other threads are
// blocked. An exception from a work becomes its result. The period of a metronome is in milliseconds.
namespace Host {

// Makes the host hand out `service`, which it borrows, or none when that is null. Returns the previous one; the first
// is the host's own.
QUARRIN_API Async::Service* ReplaceAsyncService(Async::Service* service);

// Waits until the host's own service has completed and released every work and every wait for a beat, including those
// that they start, and until every call counted by CountModuleCall() has ended. Call it before unloading a module, and
// not from a thread of the service.
QUARRIN_API void DrainAsyncService();

// Counts a call into a module that another thread of the host is to make, such as a delivery of its data store, for as
// long as the token is held: hold it until the call has returned, for the module's code runs until then.
QUARRIN_API RunCounter::Token CountModuleCall() noexcept;

}  // namespace Host
