/*
 * Searches a set of traits for those equal to a wanted one, either directly or through a hash
 * index. The first Search calls Index, which decides once for the finder's life which way is used;
 * an empty `byHash_` means the direct way. FindFirst and FindAll differ only in whether their
 * callback stops the search.
 */
#include "por/compare/trait_finder.h"

#include <algorithm>

#include "por/compare/equality.h"
#include "por/compare/unit_hash.h"
#include "por/model/view.h"

namespace Por::Util {
namespace {

bool AreEqual(const View::Trait& wanted, const View::Trait& trait) {
  return wanted.GetName() == trait.GetName() && AreUnitsEqual(wanted.GetValue(), trait.GetValue());
}

}  // namespace

void TraitFinder::Index() {
  indexed_ = true;
  std::size_t longestRun = 0;
  std::size_t run = 0;
  const View::Trait* previous = nullptr;
  ForEach(traits_, [&](const View::Trait& trait) {
    // Counts neighbours of one name. A longest run of 16 leaves the set unindexed, while 17 puts
    // all its traits in the index, whatever their names.
    run = previous != nullptr && previous->GetName() == trait.GetName() ? run + 1 : 1;
    longestRun = std::max(longestRun, run);
    previous = &trait;
  });
  if (longestRun <= FewUnitsToIndex) {
    return;
  }
  std::size_t place = 0;
  ForEach(traits_, [&](const View::Trait& trait) { byHash_.emplace(HashTrait(trait), std::pair(place++, &trait)); });
}

template <typename F>
void TraitFinder::Search(const View::Trait& wanted, F&& found) {
  if (!indexed_) {
    Index();
  }
  if (byHash_.empty()) {
    ForEachNamed(traits_, wanted.GetName(), [&](const View::Trait& trait) {
      return AreUnitsEqual(wanted.GetValue(), trait.GetValue()) && found(trait);
    });
    return;
  }
  boost::container::small_vector<std::pair<std::size_t, const View::Trait*>, 4> candidates;
  const auto [first, last] = byHash_.equal_range(HashTrait(wanted));
  for (auto candidate = first; candidate != last; ++candidate) {
    candidates.push_back(candidate->second);
  }
  // Equal hashes come out of the map in no useful order. Sorting by place restores the set's:
  // places 9, 2 and 5 are tried as 2, 5, 9.
  std::sort(candidates.begin(), candidates.end());
  for (const auto& [place, trait] : candidates) {
    // Different traits may share a hash, so name and unit are still compared.
    if (AreEqual(wanted, *trait) && found(*trait)) {
      return;
    }
  }
}

const View::Trait* TraitFinder::FindFirst(const View::Trait& wanted) {
  const View::Trait* first = nullptr;
  Search(wanted, [&](const View::Trait& trait) {
    first = &trait;
    return true;
  });
  return first;
}

TraitFinder::Found TraitFinder::FindAll(const View::Trait& wanted) {
  Found all;
  Search(wanted, [&](const View::Trait& trait) {
    all.push_back(&trait);
    return false;
  });
  return all;
}

}  // namespace Por::Util
