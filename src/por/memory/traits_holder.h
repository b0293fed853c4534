#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "por/model/construction.h"

namespace Por {

// The in-memory trait set. It allocates nothing while it is empty, and keeps an index only for names that it holds
// more than a few times.
class TraitsHolder final : public Construction::Traits {
 public:
  void ForEach(ItemProcessor<const View::Trait>& processor) const override;
  void Find(const NameKey& name, ItemProcessor<const View::Trait>& processor) const override;
  void Add(TraitPtr trait) override;
  std::uint32_t Remove(const NameKey& name) override;

 private:
  // The traits of one name, by their hashes.
  using ByHash = std::unordered_multimap<std::size_t, const View::Trait*>;

  // Indexes the traits of a name that has just come to be held more than a few times.
  void IndexName(const NameKey& name);

  std::vector<TraitPtr> traits_;
  // Each name held more than a few times, with all its traits; null until a name is. A held trait never changes, and
  // only Remove takes one away, with all of its name.
  std::unique_ptr<std::map<NameKey, ByHash>> many_;
};

}  // namespace Por
