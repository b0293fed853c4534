/*
 * Fetches the platform's service, or null if GetAsyncService() leaves the pointer unset.
 */
#include "async/service.h"

#include "platform/async_service.h"

namespace Async {

Service* GetService() {
  Service* service = nullptr;
  GetAsyncService(&service);
  return service;
}

}  // namespace Async
