#pragma once

#include "async/action.h"

namespace Async {

// Passes each result on to a borrowed target.
class DelegatingActionHandler : public ActionHandler {
 public:
  void SetHandler(ActionHandler* target) { handler_ = target; }

  void Completed(const Common::Error& result) override;

 protected:
  // If this throws a Common::Error, the target receives that, with `result` as its cause.
  virtual Common::Error TransformResult(const Common::Error& result) { return result; }

 private:
  ActionHandler* handler_ = nullptr;
};

}  // namespace Async
