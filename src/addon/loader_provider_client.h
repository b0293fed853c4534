#pragma once

#include "addon/addon_loader.h"

namespace Core {

// Holds the host's loader provider for the whole module. May be used from any thread.
class AddonLoaderProviderClient {
 public:
  // Borrows `provider`, which may be null. Replacing one provider by anything else reports an assertion.
  static void Set(AddonLoaderProvider* provider);

  // The host's provider or, without one, a provider whose loaders fail with Errors::NoAddonLoader.
  static AddonLoaderProvider& Get();
};

}  // namespace Core
