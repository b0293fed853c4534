#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/runtime/dynamic_caster.h"

namespace Core {

class AddonLoaderProvider;

struct AddonInitParams {
  AddonLoaderProvider* provider = nullptr;  // Borrowed; the same for every add-on of a module.
  std::int32_t traceLevel = 0;
};

// What a module hands to the host. The host casts it to the service that it offers, and destroys it before it unloads
// the module.
class Addon : public virtual Common::DynamicCaster {
 public:
  virtual std::string GetName() const = 0;

  // A number whose meaning is the host's.
  virtual std::int32_t GetValue() const = 0;

  // Both parameters hold for the whole module, whichever add-on receives them.
  virtual void Initialize(const AddonInitParams& params) = 0;
};

// The host's side of LoadAddons.
class AddonRegistrar {
 public:
  // The host keeps an add-on by moving it out of the handle. What it leaves there goes back to the module.
  virtual void Add(std::unique_ptr<Addon>& addon) = 0;

 protected:
  ~AddonRegistrar() = default;
};

}  // namespace Core
