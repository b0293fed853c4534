#pragma once

#include <memory>
#include <utility>

#include "async/action.h"
#include "async/life_cycle_completion.h"

// An action over a callable that takes the ActionHandler& and returns the job.
namespace Async {

template <typename Function>
class ActionRefAdaptor final : public Action {
 public:
  explicit ActionRefAdaptor(Function function) : function_(std::move(function)) {}

  std::shared_ptr<Job> Perform(ActionHandler& handler) override { return function_(handler); }

 private:
  Function function_;
};

namespace Detail {

// Also keeps `data` alive for each run, as PerformKeepingAlive() does.
template <typename Function>
class ActionAdaptor final : public Action {
 public:
  ActionAdaptor(Function function, std::shared_ptr<const void> data)
      : action_(std::move(function)), data_(std::move(data)) {}

  std::shared_ptr<Job> Perform(ActionHandler& handler) override { return PerformKeepingAlive(action_, handler, data_); }

 private:
  ActionRefAdaptor<Function> action_;
  const std::shared_ptr<const void> data_;
};

}  // namespace Detail

template <typename Function>
std::unique_ptr<Action> MakeAction(Function function, std::shared_ptr<const void> data = nullptr) {
  return std::make_unique<Detail::ActionAdaptor<Function>>(std::move(function), std::move(data));
}

}  // namespace Async
