#pragma once

#include "async/action.h"
#include "common/error/error.h"

// Making and recognising the errors that several kinds of job have in common.
namespace Async {

Common::Error MakeCancelledError(const Common::ErrorLocation& location);
Common::Error MakePendingJobEmptyError();
Common::Error MakeJobFailedError(const Description& description);

// These two are built on first use. They throw std::bad_alloc when that fails, and try again on the next call.
const Common::Error& GetPendingJobEmptyError();
// The result with which a step method ends its job as a success.
const Common::Error& GetStepsFinishedError();

// True when the error or one of its causes is Errors::Cancelled.
bool IsCancelled(const Common::Error& error) noexcept;

// True for a failure that is neither a cancel nor one of the quiet ends, and so deserves to be reported.
bool IsUnexpectedFailure(const Common::Error& error) noexcept;

}  // namespace Async
