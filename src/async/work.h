#pragma once

#include <utility>

#include "common/error/error.h"
#include "common/non_copyable.h"

namespace Async {

// A synchronous piece of work for a thread of the host's service.
class Work : public Common::NonCopyable {
 public:
  virtual Common::Error Execute() = 0;

  // May come from any thread, before or during Execute(). It does not wait.
  virtual void Cancel() = 0;
};

// Work that calls `function`, reports success and cannot be cancelled.
template <typename Function>
class SilentWorkAdaptor final : public Work {
 public:
  explicit SilentWorkAdaptor(Function function) : function_(std::move(function)) {}

  Common::Error Execute() override {
    function_();
    return Common::Success;
  }

  void Cancel() override {}

 private:
  Function function_;
};

}  // namespace Async
