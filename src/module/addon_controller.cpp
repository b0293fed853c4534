#include "module/addon_controller.h"

#include <list>
#include <utility>

#include "module/trace_binding.h"

namespace Core {
namespace {

class Controller final : public AddonController {
 public:
  void Register(std::unique_ptr<AddonLoadingTrigger> trigger) override { triggers_.push_back(std::move(trigger)); }

  void RunTriggers(AddonRegistrar& registrar) override {
    for (const auto& trigger : triggers_) {
      if (trigger != nullptr) {
        trigger->Load(registrar);
      }
    }
  }

 private:
  Logging::Bind binding_;
  std::list<std::unique_ptr<AddonLoadingTrigger>> triggers_;  // A list, as a running trigger may register another.
};

}  // namespace

AddonController& GetController() {
  static Controller controller;
  return controller;
}

}  // namespace Core
