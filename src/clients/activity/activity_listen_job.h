#pragma once

#include <cstdint>
#include <memory>

#include "async/action.h"
#include "clients/activity/activity_listener.h"
#include "clients/data_store/post_office.h"

namespace Runtime {

// The events that a listener wants, as a combination of ListenModes. OnActivity, OnRemoved and OnListenFailed are told
// in every mode.
using ListenMode = std::uint32_t;

namespace ListenModes {

// OnStarted, OnResult, OnCompletionResult and OnCompleted.
inline constexpr ListenMode State = 1;
// OnEscalationSolution and, together with State, OnIssue.
inline constexpr ListenMode Issues = 2;
inline constexpr ListenMode Progress = 4;
inline constexpr ListenMode All = State | Issues | Progress;

}  // namespace ListenModes

// An action, good for one run, that tells `listener` of the activities that match `pattern`: first of their present
// state, then of their news. The run ends only when it is cancelled, the data store fails or news does not merge.
//
// A property that cannot be interpreted and a Common::Error that the listener throws are traced and skipped. The job
// shares the listener and borrows the post office and the factory; none of the three may be null.
std::unique_ptr<Async::Action> CreateActivityListenJobAction(const Dml::ReportQuery& pattern,
                                                             const std::shared_ptr<ActivityListener>& listener,
                                                             Dml::PostOffice* postOffice,
                                                             Por::Construction::UnitFactory* unitFactory,
                                                             ListenMode mode);

}  // namespace Runtime
