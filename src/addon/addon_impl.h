#pragma once

#include <utility>

#include "addon/addon.h"

namespace Core {

// The part that all add-ons have in common: casts from a table, and Initialize.
class AddonImpl : public Addon, public Common::DynamicCasterImpl {
 public:
  void Initialize(const AddonInitParams& params) override;
};

// An add-on that offers `Service`, and answers no other cast.
template <typename Service>
class AddOnImplBase : public AddonImpl, public virtual Service {
 public:
  std::string GetName() const override { return name_; }
  std::int32_t GetValue() const override { return value_; }

 protected:
  explicit AddOnImplBase(std::string name = "UnnamedAddon", std::int32_t value = 1)
      : name_(std::move(name)), value_(value) {
    RegisterInterface<Service>(this);
  }

 private:
  const std::string name_;
  const std::int32_t value_;
};

}  // namespace Core
