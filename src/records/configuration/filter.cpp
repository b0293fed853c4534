#include "records/configuration/filter.h"

#include "por/handle/constraints.h"
#include "por/model/trait_names.h"

namespace Configuration {

std::shared_ptr<Por::Construction::Unit> FilterToPattern(const Filter& filter) {
  const auto constraint = Por::MakeValueInConstraint(filter.GetIncludeClasses());
  Por::Unit typeName;
  typeName.ApplyConstraint(constraint.get());

  const Por::Unit pattern(Por::CompositeTag{});
  Por::TraitAccessor(pattern, Por::TraitNames::Is) = typeName;
  return pattern.GetShared();
}

}  // namespace Configuration
