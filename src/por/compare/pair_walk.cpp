/*
 * Feeds the items of two collections to a walker, as pairs or as items of one side, until it
 * answers true. Arrays are matched by index in one pass. Composites and traits take two: the first
 * goes through the left side and looks up partners on the right, and the second, skipped if the
 * walker has stopped, looks for right items without a partner.
 */
#include "por/compare/pair_walk.h"

#include <algorithm>

#include "por/compare/trait_finder.h"
#include "por/model/view.h"

namespace Por::Util {

void WalkArrayElementPairs(const View::ArrayValue& left, const View::ArrayValue& right, ArrayElementsWalker& walker) {
  const std::size_t leftSize = left.GetSize();
  const std::size_t rightSize = right.GetSize();
  const auto offer = [&](std::size_t index) {
    if (index >= leftSize) {
      return At(right, index, [&](const View::Unit& element) { return walker.ProcessRightOnly(element); });
    }
    // The right element is fetched inside the left one's callback, so both are at hand for
    // ProcessPair. With sizes 2 and 3, indexes 0 and 1 give pairs and index 2 goes to
    // ProcessRightOnly.
    return At(left, index, [&](const View::Unit& element) {
      if (index >= rightSize) {
        return walker.ProcessLeftOnly(element);
      }
      return At(right, index, [&](const View::Unit& other) { return walker.ProcessPair(element, other); });
    });
  };
  for (std::size_t index = 0; index < std::max(leftSize, rightSize); ++index) {
    if (offer(index)) {
      return;
    }
  }
}

void WalkCompositePropertyPairs(const View::CompositeValue& left, const View::CompositeValue& right,
                                CompositePropertyWalker& walker) {
  const bool stopped = ForEach(left, [&](const View::Property& property) {
    // Find reports only whether the name exists, so the walker's answer comes out through this
    // variable.
    bool stop = false;
    const bool paired = Find(right, property.GetName(),
                             [&](const View::Property& other) { stop = walker.ProcessPair(property, other); });
    return paired ? stop : walker.ProcessLeftOnly(property);
  });
  if (!stopped) {
    ForEach(right, [&](const View::Property& property) {
      return !Find(left, property.GetName(), [](const View::Property&) {}) && walker.ProcessRightOnly(property);
    });
  }
}

void WalkTraitPairs(const View::Unit& left, const View::Unit& right, UnitTraitsWalker& walker) {
  TraitFinder inRight(right.GetTraits());
  const bool stopped = ForEach(left.GetTraits(), [&](const View::Trait& trait) {
    // Several left traits may pair with the same right one: x=1 twice against x=1 once gives two
    // pairs and no leftovers. By contrast, x=1 against x=2 gives one trait on each side alone.
    const View::Trait* const other = inRight.FindFirst(trait);
    return other != nullptr ? walker.ProcessPair(trait, *other) : walker.ProcessLeftOnly(trait);
  });
  if (!stopped) {
    TraitFinder inLeft(left.GetTraits());
    ForEach(right.GetTraits(), [&](const View::Trait& trait) {
      return inLeft.FindFirst(trait) == nullptr && walker.ProcessRightOnly(trait);
    });
  }
}

}  // namespace Por::Util
