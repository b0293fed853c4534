#pragma once

#include "async/immediate_action.h"
#include "protection/protector.h"

namespace Vorel::Qel {

// For items that the host protects without the add-on's help.
class NullProtection final : public Protection {
 public:
  void OnStarted() override {}
  void OnSuspended() override {}
  void OnResumed() override {}
  void OnFinished() override {}

  std::shared_ptr<Async::Job> Protect(const Zat::ItemKey& /*key*/,
                                      const std::shared_ptr<const Por::View::Unit>& /*item*/,
                                      Async::ActionHandler& handler) override {
    return Async::CompleteWithSuccess(handler);
  }
};

}  // namespace Vorel::Qel
