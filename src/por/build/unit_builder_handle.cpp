/*
 * Starts the accumulator that handles share, and replays whole units into it.
 */
#include "por/build/unit_builder_handle.h"

#include "por/build/hierarchy_walk.h"
#include "por/build/unit_accumulator.h"
#include "por/build/unit_building_walker.h"
#include "por/model/basic_operations.h"

namespace Por::Util {

UnitBuilderHandle::UnitBuilderHandle(Construction::UnitFactory* factory)
    : builder_(std::make_shared<UnitAccumulator>(RequireUnitFactory(factory))), factory_(factory) {}

UnitBuilderHandle UnitBuilderHandle::Append(const View::Unit& unit) const {
  WalkValueFirstGuide guide;
  UnitConstructingWalker walker(*this);
  // WalkHierarchy is used because WalkUnit would also send the End() that the caller still owes.
  WalkHierarchy(unit, guide, walker);
  return *this;
}

}  // namespace Por::Util
