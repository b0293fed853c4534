#include "clients/activity/async_handle.h"

#include "async/detach_controller.h"
#include "async/job_control.h"

namespace Runtime {

AsyncHandle::AsyncHandle(Async::Action& action) : job_(Async::Detach(action)) {}

AsyncHandle::~AsyncHandle() {
  Async::CallAndTraceExceptions([this] { job_->Cancel(); });
}

}  // namespace Runtime
