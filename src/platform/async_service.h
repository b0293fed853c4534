#pragma once

#include "platform/api.h"

namespace Async {
class Service;
}  // namespace Async

// Stores the host's process-wide asynchronous service in `*service`. A host without one leaves it alone.
extern "C" QUARRIN_API bool GetAsyncService(Async::Service** service);
