#pragma once

#include "addon/addon.h"

namespace Core {

// Stands for the loaded library.
class Module {
 public:
  virtual ~Module() = default;
};

// Builds the module's seven add-ons and hands them over. One that the registrar does not take is destroyed before the
// next is offered.
void RegisterAddons(const Module& module, AddonRegistrar& registrar);

}  // namespace Core
