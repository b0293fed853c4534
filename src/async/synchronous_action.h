#pragma once

#include <memory>
#include <utility>

#include "async/action.h"

namespace Async {

class ErrorContextApplier {
 public:
  // Lets a derived class add to a failure.
  virtual Common::Error ApplyContext(const Common::Error& error) { return error; }
  virtual ~ErrorContextApplier() = default;
};

// An action whose body runs to its end inside Perform(). A failure that the body returns goes through ApplyContext();
// an exception becomes Errors::SynchronousActionFailed. What the handler throws is traced.
class SynchronousAction : public Action, public ErrorContextApplier {
 public:
  std::shared_ptr<Job> Perform(ActionHandler& handler) override;

 protected:
  virtual Common::Error Execute() = 0;

 private:
  Common::Error ExecuteWithContext();
};

namespace Detail {

// The body is a callable that returns Common::Error. `data` is only kept alive.
template <typename Function, typename Data>
class VerboseSynchronousActionAdapter final : public SynchronousAction {
 public:
  VerboseSynchronousActionAdapter(Function function, Data data)
      : function_(std::move(function)), data_(std::move(data)) {}

 private:
  Common::Error Execute() override { return function_(); }

  Function function_;
  Data data_;
};

}  // namespace Detail

template <typename Function, typename Data = std::nullptr_t>
std::unique_ptr<Action> MakeSynchronousAction(Function function, Data data = {}) {
  return std::make_unique<Detail::VerboseSynchronousActionAdapter<Function, Data>>(std::move(function),
                                                                                   std::move(data));
}

}  // namespace Async
