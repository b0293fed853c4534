#pragma once

#include "common/non_copyable.h"
#include "por/model/fwd.h"

namespace Por::Util {

// Receives the items of two collections side by side. Any answer of true ends the walk.
template <typename Item>
class PairWalker : public Common::NonCopyable {
 public:
  virtual bool ProcessPair(const Item& left, const Item& right) = 0;
  virtual bool ProcessLeftOnly(const Item& left) = 0;
  virtual bool ProcessRightOnly(const Item& right) = 0;
};

using ArrayElementsWalker = PairWalker<View::Unit>;
using CompositePropertyWalker = PairWalker<View::Property>;
using UnitTraitsWalker = PairWalker<View::Trait>;

// Pairs elements by index; the surplus of the longer array follows.
void WalkArrayElementPairs(const View::ArrayValue& left, const View::ArrayValue& right, ArrayElementsWalker& walker);

// Pairs properties by name. The left ones come first, paired or not, then those that only the right has.
void WalkCompositePropertyPairs(const View::CompositeValue& left, const View::CompositeValue& right,
                                CompositePropertyWalker& walker);

// The same for traits, which pair only when both their names and their units are equal.
void WalkTraitPairs(const View::Unit& left, const View::Unit& right, UnitTraitsWalker& walker);

}  // namespace Por::Util
