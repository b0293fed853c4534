#pragma once

#include "addon/addon.h"
#include "platform/api.h"

// The library's only export. Hands each of the module's add-ons to the registrar. When building one throws, the
// exception passes on and those handed over so far stay with the host.
extern "C" QUARRIN_API void LoadAddons(Core::AddonRegistrar* registrar);
