#pragma once

#include <utility>

#include "items/root_key_provider.h"

namespace Host {

class RootKeyProvider final : public Vorel::Qel::RootKeyProviderComponent {
 public:
  explicit RootKeyProvider(Vorel::Zat::ItemKey key = {u"localhost", "ozm::root"}) : key_(std::move(key)) {}

  Vorel::Zat::ItemKey GetRootKey() const override { return key_; }

 private:
  const Vorel::Zat::ItemKey key_;
};

}  // namespace Host
