#include "async/delegating_action_handler.h"

#include "async/job_control.h"
#include "common/diagnostics/safe_assert.h"

namespace Async {

void DelegatingActionHandler::Completed(const Common::Error& result) {
  Common::Error transformed;
  try {
    transformed = TransformResult(result);
  } catch (const Common::Error& thrown) {
    transformed = Common::Error(thrown).WithCause(result);
  } catch (...) {
    transformed =
        SafeOperationDescription::DescribeCaughtError(JobControl::FinishExceptionDescription()).WithCause(result);
  }

  QUARRIN_ASSERT_AS(handler_ != nullptr, R"(Handler && "Invalid Delegating Action Handler state.")");
  if (handler_ != nullptr) {
    handler_->Completed(transformed);
  }
}

}  // namespace Async
