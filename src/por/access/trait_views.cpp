/*
 * Filters traits while they are visited, so the underlying set is neither copied nor changed.
 */
#include "por/access/trait_views.h"

namespace Por::View {
namespace {

class NoTraits final : public Traits {
 public:
  void ForEach(ItemProcessor<const Trait>& /*processor*/) const override {}
  void Find(const NameKey& /*name*/, ItemProcessor<const Trait>& /*processor*/) const override {}
};

}  // namespace

void SieveTraits::ForEach(ItemProcessor<const Trait>& processor) const {
  // False for the excluded trait lets the walk go on to the next one.
  Por::ForEach(traits_, [&](const Trait& trait) { return trait.GetName() != excluded_ && processor.Process(trait); });
}

void SieveTraits::Find(const NameKey& name, ItemProcessor<const Trait>& processor) const {
  if (name != excluded_) {
    traits_.Find(name, processor);
  }
}

const Traits& HideTraitsUnit::GetTraits() const {
  // One stateless object serves all views, so the reference outlives the view that returned it.
  static const NoTraits none;
  return none;
}

}  // namespace Por::View
