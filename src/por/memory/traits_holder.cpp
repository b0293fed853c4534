#include "por/memory/traits_holder.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "por/compare/order.h"
#include "por/memory/owned_items.h"
#include "por/model/null_unit.h"

namespace Por {

using Detail::FirstNotBefore;
using Detail::IsNamed;

// Up to this many traits of one name, a new one is compared with each of them.
constexpr std::ptrdiff_t FewTraitsOfAName = 16;

void TraitsHolder::ForEach(ItemProcessor<const View::Trait>& processor) const {
  Detail::ProcessEach(traits_, processor);
}

void TraitsHolder::Find(const NameKey& name, ItemProcessor<const View::Trait>& processor) const {
  auto index = static_cast<std::size_t>(FirstNotBefore(traits_, name) - traits_.begin());
  while (index < traits_.size() && traits_[index]->GetName() == name && !processor.Process(*traits_[index])) {
    ++index;
  }
}

void TraitsHolder::Add(TraitPtr trait) {
  if (!trait) {
    ThrowNullUnit(QUARRIN_HERE);
  }
  const NameKey& name = trait->GetName();
  const View::Unit& value = trait->GetValue();
  const auto first = FirstNotBefore(traits_, name);
  const auto last =
      std::partition_point(first, traits_.end(), [&](const TraitPtr& item) { return item->GetName() == name; });
  // The order of units is no strict weak order, so bisection is exact only where the units of the name order well.
  // Among a few, every trait of the name is looked at; among many, that would cost as much as the square of their
  // number, so there they are bisected, which gives the same place wherever their order is consistent.
  if (last - first <= FewTraitsOfAName) {
    std::optional<std::vector<TraitPtr>::iterator> firstGreater;
    for (auto position = first; position != last; ++position) {
      const int order = Util::CompareUnits(value, (*position)->GetValue());
      if (order == 0) {
        return;
      }
      if (order < 0 && !firstGreater) {
        firstGreater = position;
      }
    }
    traits_.insert(firstGreater.value_or(last), std::move(trait));
    return;
  }
  // A search of our own, for a standard one may not be handed such an order.
  auto low = first;
  auto count = last - first;
  while (count > 0) {
    const auto half = count / 2;
    if (Util::CompareUnits(value, (*(low + half))->GetValue()) > 0) {
      low += half + 1;
      count -= half + 1;
    } else {
      count = half;
    }
  }
  if (low != last && Util::CompareUnits(value, (*low)->GetValue()) == 0) {
    return;
  }
  traits_.insert(low, std::move(trait));
}

std::uint32_t TraitsHolder::Remove(const NameKey& name) {
  const auto first = FirstNotBefore(traits_, name);
  auto last = first;
  while (IsNamed(traits_, last, name)) {
    ++last;
  }
  const auto count = static_cast<std::uint32_t>(last - first);
  traits_.erase(first, last);
  return count;
}

}  // namespace Por
