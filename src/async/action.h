#pragma once

#include <cstdint>
#include <memory>

#include "common/error/error.h"
#include "common/non_copyable.h"
#include "common/text/string.h"

// The run contract, which every action, handler and job follows:
//
//  1. The handler given to Perform() stays valid until it has been completed.
//  2. Every run completes its handler exactly once: inside Perform(), or later on any thread. A handler must therefore
//     not assume that the job has been returned yet.
//  3. The job may be kept and cancelled, or dropped. Dropping it neither cancels nor disturbs the run.
//  4. Cancel() only asks. The run still completes once, normally with Errors::Cancelled in its chain, though one that
//     was already ending keeps its own result. After the completion it does nothing.
//  5. Failures travel as values. A Perform() that throws has started nothing and will not complete its handler;
//     JobControl makes the exception the result of the run.
namespace Async {

// A localized text about an entity, and the place that made it.
struct Description {
  Common::ErrorLocation location;
  Common::String text;
};

class DescriptiveEntity : public Common::NonCopyable {
 public:
  virtual Description Describe() const = 0;
};

// The handle of a run.
class Job : public DescriptiveEntity {
 public:
  virtual std::uint64_t GetId() const = 0;

  // May be called from any thread, and may complete the handler before it returns.
  virtual void Cancel() = 0;
};

class ActionHandler : public Common::NonCopyable {
 public:
  virtual void Completed(const Common::Error& result) = 0;
};

class Action : public Common::NonCopyable {
 public:
  // Starts one run. An empty pointer means that there is nothing to cancel; as a rule the run has then ended.
  virtual std::shared_ptr<Job> Perform(ActionHandler& handler) = 0;
};

// Accepts actions to be run later, in order.
class ActionExecutor : public Common::NonCopyable {
 public:
  virtual void Execute(std::shared_ptr<Action> action) = 0;
};

}  // namespace Async
