#pragma once

#include <cstdint>
#include <vector>

#include "por/model/construction.h"

namespace Por {

// The in-memory trait set. It allocates nothing while it is empty.
class TraitsHolder final : public Construction::Traits {
 public:
  void ForEach(ItemProcessor<const View::Trait>& processor) const override;
  void Find(const NameKey& name, ItemProcessor<const View::Trait>& processor) const override;
  void Add(TraitPtr trait) override;
  std::uint32_t Remove(const NameKey& name) override;

 private:
  std::vector<TraitPtr> traits_;
};

}  // namespace Por
