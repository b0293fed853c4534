#pragma once

#include <memory>
#include <utility>

#include "async/action.h"

namespace Async {

class Service;

class WorkQuantum : public Common::NonCopyable {
 public:
  virtual Common::Error Execute() = 0;
};

class QuantumProcessor : public Common::NonCopyable {
 public:
  // The result of `quantum`, or the cancelled error if the work is cancelled before or while it runs.
  virtual Common::Error Process(WorkQuantum& quantum) = 0;
};

// Long work that hands each of its pieces to a processor, so that a cancel takes effect between them.
class QuantumWork : public Common::NonCopyable {
 public:
  virtual Common::Error Run(QuantumProcessor& processor) = 0;
};

// A quantum over a callable that returns Common::Error.
template <typename Function>
class QuantumRefAdaptor final : public WorkQuantum {
 public:
  explicit QuantumRefAdaptor(Function function) : function_(std::move(function)) {}

  Common::Error Execute() override { return function_(); }

 private:
  Function function_;
};

// Runs `work` on a thread of `service`, which keeps it until the handler has returned. Nothing here catches what the
// work throws.
std::shared_ptr<Job> ExecuteQuantumWork(Service& service, std::unique_ptr<QuantumWork> work, ActionHandler& handler);

}  // namespace Async
