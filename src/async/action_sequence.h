#pragma once

#include <memory>
#include <vector>

#include "async/action.h"

namespace Async {

// Performs its actions one after another as one job, without deepening the stack. The first failure ends the run and is
// its result, unless its chain holds Errors::SequenceBreak, which ends the run as a success.
//
// A sequence is filled first and performed afterwards, any number of times. A run does not need the sequence to stay.
class ActionSequence : public Action, public ActionExecutor {
 public:
  std::shared_ptr<Job> Perform(ActionHandler& handler) override { return PerformImpl(handler, IsCyclic()); }

  // Appends `action`, unless it is null.
  void Execute(std::shared_ptr<Action> action) override;

  virtual bool IsCyclic() const { return false; }

  // Starts again after the last action, until one fails. Errors::CycleBreak then counts as a success too.
  std::shared_ptr<Job> PerformCyclic(ActionHandler& handler) { return PerformImpl(handler, true); }

 private:
  class ActionSequenceJob;

  using Queue = std::vector<std::shared_ptr<Action>>;

  std::shared_ptr<Job> PerformImpl(ActionHandler& handler, bool cyclic);

  std::shared_ptr<Queue> queue_;  // Null until the first action; shared with the jobs.
};

}  // namespace Async
