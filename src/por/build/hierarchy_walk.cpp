/*
 * Walks a unit tree depth first and reports it to a walker as flat events. For each unit a
 * crossroad is made and handed to the guide, which chooses the halves to walk and their order. The
 * crossroad sends the value event, and for content and traits it calls WalkUnit again with the
 * same guide and walker. The recursion is therefore as deep as the tree.
 */
#include "por/build/hierarchy_walk.h"

#include <cstddef>
#include <tuple>

#include "por/build/unit_walker.h"
#include "por/model/unit.h"
#include "por/model/visit.h"

namespace Por::Util {
namespace {

// In kind order.
constexpr std::tuple ValueEvents{&UnitWalker::Nil,   &UnitWalker::Boolean, &UnitWalker::Byte,   &UnitWalker::SByte,
                                 &UnitWalker::Word,  &UnitWalker::SWord,   &UnitWalker::DWord,  &UnitWalker::SDWord,
                                 &UnitWalker::QWord, &UnitWalker::SQWord,  &UnitWalker::Double, &UnitWalker::Blob,
                                 &UnitWalker::Guid,  &UnitWalker::String,  &UnitWalker::Error};

// Serves one unit and lives only for one WalkHierarchy call, so plain references are enough.
class HierarchyWalkerCrossroad final : public TraitValueCrossroad {
 public:
  HierarchyWalkerCrossroad(TraitValueGuide& guide, UnitWalker& walker, const View::Unit& unit)
      : guide_(guide), walker_(walker), unit_(unit) {}

  void WalkValue(bool descend) override {
    Visit(unit_, [&](const auto& value) { Walk(value, descend); });
  }

  // The name goes out before the BeginUnit of the trait's own unit, since a walker takes it as the
  // name of what follows.
  void WalkTraits() override {
    ForEach(unit_.GetTraits(), [this](const View::Trait& trait) {
      walker_.Trait(trait.GetName());
      WalkUnit(trait.GetValue(), guide_, walker_);
    });
  }

 private:
  void Walk(const View::NilValue& /*nil*/, bool /*descend*/) { walker_.Nil(); }

  template <PlainValue Value>
  void Walk(const Value& value, bool /*descend*/) {
    // The kind's number is the position in ValueEvents, so the two orders must agree: the event of
    // DWord stands at position 6.
    constexpr auto Event = std::get<static_cast<std::size_t>(Value::Kind)>(ValueEvents);
    (walker_.*Event)(value.GetValue());
  }

  // No event closes the array itself; the End of its unit does that.
  void Walk(const View::ArrayValue& array, bool descend) {
    walker_.BeginArray();
    if (descend) {
      ForEach(array, [this](const View::Unit& element) { WalkUnit(element, guide_, walker_); });
    }
  }

  void Walk(const View::CompositeValue& composite, bool descend) {
    walker_.BeginComposite();
    if (descend) {
      ForEach(composite, [this](const View::Property& property) {
        walker_.Property(property.GetName());
        WalkUnit(property.GetValue(), guide_, walker_);
      });
    }
  }

  TraitValueGuide& guide_;
  UnitWalker& walker_;
  const View::Unit& unit_;
};

}  // namespace

// The value must come first for a builder: UnitAccumulator throws when a trait closes on a unit
// that has no value yet.
void WalkValueFirstGuide::Guide(TraitValueCrossroad& crossroad) {
  crossroad.WalkValue(/*descend=*/true);
  crossroad.WalkTraits();
}

void WalkUnit(const View::Unit& unit, TraitValueGuide& guide, UnitWalker& walker) {
  walker.BeginUnit();
  WalkHierarchy(unit, guide, walker);
  walker.End();
}

// Sends no brackets, which lets UnitBuilderHandle::Append write into a unit that is already open.
void WalkHierarchy(const View::Unit& unit, TraitValueGuide& guide, UnitWalker& walker) {
  HierarchyWalkerCrossroad crossroad(guide, walker, unit);
  guide.Guide(crossroad);
}

}  // namespace Por::Util
