#include "module/load_addons.h"

#include "module/addon_controller.h"
#include "module/addon_set.h"
#include "records/registration.h"

void LoadAddons(Core::AddonRegistrar* registrar) {
  const Core::Module module;
  Records::RegisterAll();
  Core::GetController().RunTriggers(*registrar);
  Core::RegisterAddons(module, *registrar);
}
