#include "por/memory/trait_holder.h"

#include <utility>

#include "por/compare/unit_hash.h"
#include "por/model/null_unit.h"

namespace Por {

TraitHolder::TraitHolder(NameKey name, UnitPtr value) : name_(std::move(name)), value_(std::move(value)) {
  if (!value_) {
    ThrowNullUnit(QUARRIN_HERE);
  }
  hash_ = Util::HashTrait(name_, *value_);
}

}  // namespace Por
