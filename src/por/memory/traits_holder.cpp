#include "por/memory/traits_holder.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "por/compare/order.h"
#include "por/compare/unit_hash.h"
#include "por/memory/owned_items.h"
#include "por/model/null_unit.h"

namespace Por {

using Detail::FirstNotBefore;
using Detail::IsNamed;

namespace {

using Position = std::vector<TraitPtr>::iterator;

// The first of the traits that `value` is not greater than. A search of our own, for a standard one may not be handed
// such an order.
Position Bisect(Position first, Position last, const View::Unit& value) {
  auto count = last - first;
  while (count > 0) {
    const auto half = count / 2;
    if (Util::CompareUnits(value, (*(first + half))->GetValue()) > 0) {
      first += half + 1;
      count -= half + 1;
    } else {
      count = half;
    }
  }
  return first;
}

// Runs `index` for a trait just placed, and takes the trait out again should it fail: an indexed name has each of its
// traits in the index.
template <typename F>
void IndexOrUndo(std::vector<TraitPtr>& traits, Position placed, F&& index) {
  try {
    index();
  } catch (...) {
    traits.erase(placed);
    throw;
  }
}

}  // namespace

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
  const auto held = static_cast<std::size_t>(last - first);
  // Among a few, every trait of the name is looked at. Among many, that would cost as much as the square of their
  // number, so there an index by hash finds those that may compare equal, and the place is bisected: the order of
  // units is no strict weak order, so bisection gives the same place only where the units of the name order well, but
  // whether an equal trait is held is decided exactly as by a look at each.
  if (held <= Util::FewUnitsToIndex) {
    std::optional<Position> firstGreater;
    for (auto position = first; position != last; ++position) {
      const int order = Util::CompareUnits(value, (*position)->GetValue());
      if (order == 0) {
        return;
      }
      if (order < 0 && !firstGreater) {
        firstGreater = position;
      }
    }
    const auto placed = traits_.insert(firstGreater.value_or(last), std::move(trait));
    if (held == Util::FewUnitsToIndex) {
      IndexOrUndo(traits_, placed, [&] { IndexName(name); });
    }
    return;
  }
  ByHash& byHash = many_->at(name);
  const std::size_t hash = Util::HashTrait(*trait);
  const auto [sameFirst, sameLast] = byHash.equal_range(hash);
  if (std::any_of(sameFirst, sameLast,
                  [&](const auto& same) { return Util::CompareUnits(value, same.second->GetValue()) == 0; })) {
    return;
  }
  const auto placed = traits_.insert(Bisect(first, last, value), std::move(trait));
  IndexOrUndo(traits_, placed, [&] { byHash.emplace(hash, placed->get()); });
}

std::uint32_t TraitsHolder::Remove(const NameKey& name) {
  const auto first = FirstNotBefore(traits_, name);
  auto last = first;
  while (IsNamed(traits_, last, name)) {
    ++last;
  }
  const auto count = static_cast<std::uint32_t>(last - first);
  if (many_ != nullptr) {
    many_->erase(name);
  }
  traits_.erase(first, last);
  return count;
}

void TraitsHolder::IndexName(const NameKey& name) {
  ByHash byHash;
  for (auto position = FirstNotBefore(traits_, name); IsNamed(traits_, position, name); ++position) {
    byHash.emplace(Util::HashTrait(**position), position->get());
  }
  if (many_ == nullptr) {
    many_ = std::make_unique<std::map<NameKey, ByHash>>();
  }
  many_->emplace(name, std::move(byHash));
}

}  // namespace Por
