#pragma once

#include <memory>

#include "addon/addon.h"
#include "common/non_copyable.h"

namespace Core {

// Something to be done in LoadAddons before the module's own add-ons are built.
class AddonLoadingTrigger : public Common::NonCopyable {
 public:
  virtual void Load(AddonRegistrar& registrar) = 0;
};

// Not for concurrent use.
class AddonController : public Common::NonCopyable {
 public:
  // A null trigger is skipped.
  virtual void Register(std::unique_ptr<AddonLoadingTrigger> trigger) = 0;

  // In the order of registration.
  virtual void RunTriggers(AddonRegistrar& registrar) = 0;
};

// The module's one controller. From the first call until the library is unloaded, the module's trace goes to the host's
// tracer.
AddonController& GetController();

}  // namespace Core
