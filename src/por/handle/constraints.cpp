/*
 * Both factories end in one constraint over a std::set, so a vector that repeats a string yields
 * an operand naming it once.
 */
#include "por/handle/constraints.h"

namespace Por {

using StringSet = std::set<Common::String>;

std::unique_ptr<Detail::ValueConstraint> MakeValueInConstraint(const std::vector<Common::String>& values) {
  return MakeValueInConstraint(StringSet(values.begin(), values.end()));
}

std::unique_ptr<Detail::ValueConstraint> MakeValueInConstraint(StringSet values) {
  return std::make_unique<Detail::ValueInConstraint<StringSet>>(std::move(values));
}

}  // namespace Por
