#include "async/job_control.h"

#include <array>
#include <initializer_list>
#include <thread>
#include <utility>

#include "async/error.h"
#include "async/errors.h"
#include "common/diagnostics/safe_assert.h"
#include "common/diagnostics/trace.h"
#include "common/error/make_error.h"

namespace Async {
namespace {

using Common::MessageKey;

std::atomic<std::uint64_t> lastControlId;

// No transition can fail here, as the calling event is the only one that may leave the state.
void CheckUncontested(bool syncPoint) {
  QUARRIN_ASSERT(syncPoint && "State logic broken.");
}

// A job that fails to take the request must not leave the control in a cancelling state.
void CancelSafely(Job& job) {
  CallAndTraceExceptions([&] { job.Cancel(); });
}

}  // namespace

enum class JobControl::State : std::uint64_t {
  STATE_BEGIN,                           // Idle, or inside Perform() with nothing else having happened.
  STATE_WAIT_COMPLETION,                 // Perform() has returned.
  STATE_COMPLETED_WAIT_PERFORM,          // Completed inside Perform().
  STATE_CANCEL_SCHEDULED_WAIT_ALL,       // Cancelled while there is no job to tell.
  STATE_CANCELLED_WAIT_COMPLETION,       // The job, if any, has been told.
  STATE_CANCEL_SCHEDULED_WAIT_PERFORM,   // Completed and cancelled inside Perform().
  STATE_CANCELLING_PERFORMED,            // SafeRun() is inside the job's Cancel().
  STATE_CANCELLING_PERFORMED_COMPLETED,  // The same, and completed meanwhile.
  STATE_CANCELLING,                      // Cancel() is inside the job's Cancel().
  STATE_CANCELLING_COMPLETED,            // The same, and completed meanwhile.
  STATE_FINISHING,                       // FinishRun() is resetting the members, which takes a few instructions.
};

bool JobControl::IsAllowed(State from, State to) {
  using enum State;
  constexpr auto setOf = [](std::initializer_list<State> states) {
    std::uint16_t bits = 0;
    for (const State state : states) {
      bits |= 1U << static_cast<unsigned>(state);
    }
    return bits;
  };
  // One row for each state, in their order.
  static constexpr std::array targets = {
      setOf({STATE_WAIT_COMPLETION, STATE_COMPLETED_WAIT_PERFORM, STATE_CANCEL_SCHEDULED_WAIT_ALL, STATE_FINISHING}),
      setOf({STATE_CANCELLING, STATE_FINISHING}),
      setOf({STATE_CANCEL_SCHEDULED_WAIT_PERFORM, STATE_FINISHING}),
      setOf({STATE_CANCELLED_WAIT_COMPLETION, STATE_CANCEL_SCHEDULED_WAIT_PERFORM, STATE_CANCELLING_PERFORMED,
             STATE_FINISHING}),
      setOf({STATE_CANCEL_SCHEDULED_WAIT_ALL, STATE_FINISHING}),
      setOf({STATE_CANCEL_SCHEDULED_WAIT_ALL, STATE_FINISHING}),
      setOf({STATE_CANCELLED_WAIT_COMPLETION, STATE_CANCELLING_PERFORMED_COMPLETED}),
      setOf({STATE_CANCEL_SCHEDULED_WAIT_ALL, STATE_FINISHING}),
      setOf({STATE_CANCELLED_WAIT_COMPLETION, STATE_CANCELLING_COMPLETED}),
      setOf({STATE_CANCEL_SCHEDULED_WAIT_ALL, STATE_FINISHING}),
      setOf({STATE_BEGIN, STATE_CANCEL_SCHEDULED_WAIT_ALL}),
  };
  return (targets[static_cast<std::size_t>(from)] & setOf({to})) != 0;
}

bool JobControl::TryTransition(State from, State to) {
  return IsAllowed(from, to) && state_.compare_exchange_strong(from, to);
}

JobControl::JobControl() : state_(State::STATE_BEGIN), id_(++lastControlId), result_(GetPendingJobEmptyError()) {}

JobControl::~JobControl() {
  using enum State;
  const State state = state_;
  QUARRIN_ASSERT((state == STATE_BEGIN || state == STATE_CANCEL_SCHEDULED_WAIT_ALL) &&
                 "Premature JobControl destruction.");
}

void JobControl::SafeRun(Action& action, ActionHandler& handler, Job* owner) {
  handler_ = &handler;
  owner_ = owner;
  if (PreventiveCancel()) {
    return;
  }
  std::shared_ptr<Job> job;
  const Common::Error error = SafePerform(action, job);
  if (error.IsFailure()) {
    PerformFailed(error);
  } else {
    PerformSucceeded(job.get());
  }
}

bool JobControl::PreventiveCancel() {
  using enum State;
  if (state_ != STATE_CANCEL_SCHEDULED_WAIT_ALL) {
    return false;
  }
  if (!TryTransition(STATE_CANCEL_SCHEDULED_WAIT_ALL, STATE_FINISHING)) {
    QUARRIN_ASSERT(!"State logic broken. Second Perform() called.");
  }
  FinishRun(MakeCancelledError(QUARRIN_HERE));
  return true;
}

Common::Error JobControl::SafePerform(Action& action, std::shared_ptr<Job>& job) {
  return CallGuarded(
      [&] {
        job = action.Perform(*this);
        job_ = job;
        return Common::Success;
      },
      PerformExceptionDescription());
}

void JobControl::PerformFailed(const Common::Error& error) {
  using enum State;
  TraceFailure(Common::TraceLevels::Error, error);
  for (;;) {
    switch (const State state = state_) {
      case STATE_BEGIN:
      case STATE_COMPLETED_WAIT_PERFORM:
      case STATE_CANCEL_SCHEDULED_WAIT_ALL:
        if (TryTransition(state, STATE_FINISHING)) {
          FinishRun(error);
          return;
        }
        break;
      case STATE_CANCEL_SCHEDULED_WAIT_PERFORM:
      case STATE_CANCELLING_PERFORMED_COMPLETED:
        CheckUncontested(TryTransition(state, STATE_FINISHING));
        FinishRun(error);
        return;
      case STATE_WAIT_COMPLETION:
      case STATE_CANCELLED_WAIT_COMPLETION:
      case STATE_CANCELLING:
      case STATE_CANCELLING_COMPLETED:
        QUARRIN_ASSERT(!"State logic broken. Second Perform() called.");
        return;
      case STATE_CANCELLING_PERFORMED:
        QUARRIN_ASSERT(!"State logic broken. Second Perform() called?");
        return;
      case STATE_FINISHING:
        std::this_thread::yield();
        break;
    }
  }
}

void JobControl::PerformSucceeded(Job* job) {
  using enum State;
  for (;;) {
    switch (const State state = state_) {
      case STATE_BEGIN:
        if (TryTransition(state, STATE_WAIT_COMPLETION)) {
          return;
        }
        break;
      case STATE_COMPLETED_WAIT_PERFORM:
        if (TryTransition(state, STATE_FINISHING)) {
          FinishRun(result_);
          return;
        }
        break;
      case STATE_CANCEL_SCHEDULED_WAIT_ALL:
        if (job == nullptr) {
          if (TryTransition(state, STATE_CANCELLED_WAIT_COMPLETION)) {
            return;
          }
        } else if (TryTransition(state, STATE_CANCELLING_PERFORMED)) {
          CancelSafely(*job);
        }
        break;
      case STATE_CANCEL_SCHEDULED_WAIT_PERFORM:
        // The action never saw the cancel, so it stands for the next run.
        CheckUncontested(TryTransition(state, STATE_CANCEL_SCHEDULED_WAIT_ALL));
        FinishRun(result_);
        return;
      case STATE_CANCELLING_PERFORMED:
        if (TryTransition(state, STATE_CANCELLED_WAIT_COMPLETION)) {
          return;
        }
        break;
      case STATE_CANCELLING_PERFORMED_COMPLETED:
        FinishAfterCancel(state);
        return;
      case STATE_WAIT_COMPLETION:
      case STATE_CANCELLED_WAIT_COMPLETION:
      case STATE_CANCELLING:
      case STATE_CANCELLING_COMPLETED:
        QUARRIN_ASSERT(!"State logic broken. Second Perform() called.");
        return;
      case STATE_FINISHING:
        std::this_thread::yield();
        break;
    }
  }
}

void JobControl::Completed(const Common::Error& result) {
  using enum State;
  while (state_ == STATE_FINISHING) {
    std::this_thread::yield();
  }
  if (resultClaimed_.exchange(true)) {
    if (state_ == STATE_CANCELLING_COMPLETED) {
      QUARRIN_ASSERT(!"State logic broken. Second Completed() called?");
    } else {
      QUARRIN_ASSERT(!"State logic broken. Second Completed() called.");
    }
    return;
  }
  result_ = WrapFailure(result);

  for (;;) {
    switch (const State state = state_) {
      case STATE_BEGIN:
        if (TryTransition(state, STATE_COMPLETED_WAIT_PERFORM)) {
          return;
        }
        break;
      case STATE_WAIT_COMPLETION:
        if (TryTransition(state, STATE_FINISHING)) {
          // Not the wrapped result: callers tell a late failure by its own code.
          FinishRun(result);
          return;
        }
        break;
      case STATE_CANCEL_SCHEDULED_WAIT_ALL:
        if (TryTransition(state, STATE_CANCEL_SCHEDULED_WAIT_PERFORM)) {
          return;
        }
        break;
      case STATE_CANCELLED_WAIT_COMPLETION:
        FinishAfterCancel(state);
        return;
      case STATE_CANCELLING_PERFORMED:
        if (TryTransition(state, STATE_CANCELLING_PERFORMED_COMPLETED)) {
          return;
        }
        break;
      case STATE_CANCELLING:
        if (TryTransition(state, STATE_CANCELLING_COMPLETED)) {
          return;
        }
        break;
      case STATE_COMPLETED_WAIT_PERFORM:
      case STATE_CANCEL_SCHEDULED_WAIT_PERFORM:
      case STATE_CANCELLING_PERFORMED_COMPLETED:
      case STATE_CANCELLING_COMPLETED:
      case STATE_FINISHING:
        QUARRIN_ASSERT(!"State logic broken. Second Completed() called.");
        return;
    }
  }
}

void JobControl::Cancel() {
  using enum State;
  for (;;) {
    switch (const State state = state_) {
      case STATE_BEGIN:
      case STATE_FINISHING:
        if (TryTransition(state, STATE_CANCEL_SCHEDULED_WAIT_ALL)) {
          return;
        }
        break;
      case STATE_WAIT_COMPLETION:
        if (TryTransition(state, STATE_CANCELLING)) {
          CancelAwaitedJob();
          return;
        }
        break;
      case STATE_COMPLETED_WAIT_PERFORM:
        if (TryTransition(state, STATE_CANCEL_SCHEDULED_WAIT_PERFORM)) {
          return;
        }
        break;
      case STATE_CANCEL_SCHEDULED_WAIT_ALL:
      case STATE_CANCELLED_WAIT_COMPLETION:
      case STATE_CANCEL_SCHEDULED_WAIT_PERFORM:
      case STATE_CANCELLING_PERFORMED:
      case STATE_CANCELLING_PERFORMED_COMPLETED:
      case STATE_CANCELLING:
      case STATE_CANCELLING_COMPLETED:
        return;
    }
  }
}

// Only the call that entered STATE_CANCELLING leaves it, so the run cannot end while that call is inside the job.
void JobControl::CancelAwaitedJob() {
  using enum State;
  const std::shared_ptr<Job> job = job_;
  if (job) {
    CancelSafely(*job);
  }
  if (!TryTransition(STATE_CANCELLING, STATE_CANCELLED_WAIT_COMPLETION)) {
    FinishAfterCancel(STATE_CANCELLING_COMPLETED);
  }
}

Common::Error JobControl::WrapFailure(const Common::Error& result) const {
  if (result.IsSuccess() || owner_ == nullptr) {
    return result;
  }
  try {
    Common::Error wrapped = MakeJobFailedError(owner_->Describe()).WithCause(result);
    // Without memory for the wrapper, the failure itself says more.
    return wrapped.GetCode() == Errors::JobFailed ? wrapped : result;
  } catch (...) {
    RethrowThreadCancellation();
    return result;
  }
}

// A run that ends as cancelled uses the request up; any other result leaves it for the next run.
void JobControl::FinishAfterCancel(State state) {
  using enum State;
  CheckUncontested(TryTransition(state, IsCancelled(result_) ? STATE_FINISHING : STATE_CANCEL_SCHEDULED_WAIT_ALL));
  FinishRun(result_);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the argument is often result_, which is reset here.
void JobControl::FinishRun(Common::Error result) {
  using enum State;
  ActionHandler* const handler = std::exchange(handler_, nullptr);
  const std::shared_ptr<Job> job = std::move(job_);
  result_ = GetPendingJobEmptyError();
  resultClaimed_ = false;
  if (!TryTransition(STATE_FINISHING, STATE_BEGIN)) {
    QUARRIN_ASSERT_AS(state_ == STATE_CANCEL_SCHEDULED_WAIT_ALL,
                      R"(State() == STATE_CANCEL_SCHEDULED_WAIT_ALL && "State logic broken.")");
  }

  if (handler != nullptr) {
    SafeFinishRun(*handler, result);
  } else {
    TraceFailure(Common::TraceLevels::Error,
                 {Errors::NullHandler, "Can't perform JobControl::SafeFinishRun with null handler.", QUARRIN_HERE});
  }
}

Common::Error JobControl::ExceptionDescription::DescribeException(const Common::Error& thrown) const {
  return Common::MakeErrorWithTraceLevel(Errors::OperationThrewError, MessageKey::OperationErrorPattern, QUARRIN_HERE,
                                         Common::GetLocalizedText(operationName_))
      .WithCause(thrown);
}

Common::Error JobControl::ExceptionDescription::DescribeStdException(const std::exception& thrown) const {
  return Common::MakeErrorWithTraceLevel(Errors::OperationThrewStdException, MessageKey::OperationStdExceptionPattern,
                                         QUARRIN_HERE, Common::GetLocalizedText(operationName_), thrown.what());
}

Common::Error JobControl::ExceptionDescription::DescribeUnknownException() const {
  return Common::MakeErrorWithTraceLevel(Errors::OperationThrewUnknownException,
                                         MessageKey::OperationUnknownExceptionPattern, QUARRIN_HERE,
                                         Common::GetLocalizedText(operationName_));
}

}  // namespace Async
