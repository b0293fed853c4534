#include "por/memory/traits_holder.h"

#include <optional>
#include <utility>

#include "por/compare/order.h"
#include "por/memory/owned_items.h"
#include "por/model/null_unit.h"

namespace Por {

using Detail::FirstNotBefore;
using Detail::IsNamed;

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
  // The order of units does not allow bisection, so every trait of the name is looked at.
  std::optional<std::vector<TraitPtr>::iterator> firstGreater;
  auto position = FirstNotBefore(traits_, trait->GetName());
  for (; IsNamed(traits_, position, trait->GetName()); ++position) {
    const int order = Util::CompareUnits(trait->GetValue(), (*position)->GetValue());
    if (order == 0) {
      return;
    }
    if (order < 0 && !firstGreater) {
      firstGreater = position;
    }
  }
  traits_.insert(firstGreater.value_or(position), std::move(trait));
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
