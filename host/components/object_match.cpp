#include "host/components/object_match.h"

#include "por/access/trait_views.h"
#include "por/access/traits.h"
#include "por/match/unit_match.h"

namespace Host {
namespace {

constexpr Por::NameKey Is = "Is";

template <typename Predicate>
bool AnyType(const Por::View::Unit& unit, Predicate predicate) {
  return Por::ForEachNamed(unit.GetTraits(), Is,
                           [&](const Por::View::Trait& trait) { return predicate(trait.GetValue()); });
}

}  // namespace

bool MatchObject(const Por::View::Unit& object, const Dml::ReportQuery& query) {
  if (query.pattern == nullptr) {
    return true;
  }
  const Por::View::Unit& pattern = *query.pattern;
  if (!AnyType(pattern, Por::Util::HasAnyTrait)) {
    return Por::MatchUnit(object, pattern);
  }
  const auto isUnmet = [&](const Por::View::Unit& operand) {
    return !AnyType(object, [&](const Por::View::Unit& type) { return Por::MatchUnit(type, operand); });
  };
  return !AnyType(pattern, isUnmet) && Por::MatchUnit(object, Por::View::ExcludeTraitUnit(pattern, Is));
}

}  // namespace Host
