#pragma once

#include "common/non_copyable.h"
#include "por/model/fwd.h"

namespace Por::Util {

class UnitWalker;

// The two halves of one unit.
class TraitValueCrossroad : public Common::NonCopyable {
 public:
  // Without `descend`, an array or a composite is announced but its content is left out.
  virtual void WalkValue(bool descend) = 0;
  virtual void WalkTraits() = 0;
};

// Decides for every unit of a walk which halves are walked, and in which order.
class TraitValueGuide : public Common::NonCopyable {
 public:
  virtual void Guide(TraitValueCrossroad& crossroad) = 0;
};

// The whole value, then the traits.
class WalkValueFirstGuide final : public TraitValueGuide {
 public:
  void Guide(TraitValueCrossroad& crossroad) override;
};

// Hands the walker the events of `unit`, between BeginUnit() and End(). The tree must not change meanwhile. What the
// walker throws ends the walk.
void WalkUnit(const View::Unit& unit, TraitValueGuide& guide, UnitWalker& walker);

// The same without BeginUnit() and End() for `unit` itself.
void WalkHierarchy(const View::Unit& unit, TraitValueGuide& guide, UnitWalker& walker);

}  // namespace Por::Util
