#include "async/error.h"

#include <new>

#include "async/errors.h"
#include "common/error/make_error.h"

namespace Async {
namespace {

using Common::MessageKey;

// Makes a shared error. It throws rather than return the stand-in for lack of memory, which would be kept for good.
Common::Error Get(Common::ErrorCode code, const char16_t* message) {
  Common::Error error(code, message, QUARRIN_HERE);
  if (error.GetCode() != code) {
    throw std::bad_alloc();
  }
  return error;
}

}  // namespace

Common::Error MakeCancelledError(const Common::ErrorLocation& location) {
  return Common::MakeError(Errors::Cancelled, MessageKey::JobCancelled, location);
}

Common::Error MakePendingJobEmptyError() {
  return Common::MakeErrorWithTraceLevel(Errors::PendingJobEmpty, u"Pending job is empty", QUARRIN_HERE);
}

Common::Error MakeJobFailedError(const Description& description) {
  return {Errors::JobFailed, description.text, description.location};
}

const Common::Error& GetPendingJobEmptyError() {
  static const Common::Error error =
      Get(Errors::PendingJobEmpty, Common::GetLocalizedText(MessageKey::PendingJobEmpty));
  return error;
}

const Common::Error& GetStepsFinishedError() {
  static const Common::Error error = Get(Errors::StepsFinished, nullptr);
  return error;
}

bool IsCancelled(const Common::Error& error) noexcept {
  return error.HasCodeInChain(Errors::Cancelled);
}

bool IsUnexpectedFailure(const Common::Error& error) noexcept {
  return error.IsFailure() && !IsCancelled(error) && !error.HasCodeInChain(Errors::QuietEnd) &&
         !error.HasCodeInChain(Errors::OtherQuietEnd);
}

}  // namespace Async
