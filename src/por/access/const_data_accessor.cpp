/*
 * Steps through a unit tree by name and puts off the failure for a missing unit until GetUnit or
 * EnsureUnitIsValid is called. A step copies the accessor, so the owner and the first missing name
 * travel along the chain.
 */
#include "por/access/const_data_accessor.h"

#include <sstream>

#include "common/error/make_error.h"
#include "por/access/map_element.h"
#include "por/access/unit_printer.h"
#include "por/compare/equality.h"
#include "por/model/errors.h"

namespace Por {

ConstDataAccessor ConstDataAccessor::operator[](const NameKey& name) const {
  ConstDataAccessor child(*this);
  child.unit_ = Util::FindMapElement(unit_, name);
  // Only the step that leaves the tree records its name: with "a" missing, ["a"]["b"] reports "a",
  // because the second step starts from an invalid accessor.
  if (IsValid() && !child.IsValid()) {
    child.missingName_ = name;
  }
  return child;
}

void ConstDataAccessor::EnsureUnitIsValid() const {
  if (IsValid()) {
    return;
  }
  std::ostringstream dump;
  if (owner_) {
    dump << "Unit: ";
    Util::PrintUnit(*owner_, "", dump, true);
  }
  throw ModuleError(Common::MakeError(Errors::EmptyAccessor, Common::MessageKey::AccessedUnitMissing, QUARRIN_HERE,
                                      missingName_.GetName(), dump.str()));
}

const View::Unit& ConstDataAccessor::GetUnit() const {
  EnsureUnitIsValid();
  return *unit_;
}

bool ConstDataAccessor::operator==(const ConstDataAccessor& other) const {
  return IsValid() && other.IsValid() ? Util::AreUnitsEqual(*unit_, *other.unit_) : IsValid() == other.IsValid();
}

}  // namespace Por
