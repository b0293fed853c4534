#pragma once

#include "por/model/fwd.h"

// Deep copies, made only through the given factory. What a view hides is not copied.
namespace Por::Util {

UnitPtr CopyUnit(const View::Unit& source, Construction::UnitFactory& factory);

// Leaves out the traits of `source` itself; the units nested in it keep theirs.
UnitPtr CopyUnitValue(const View::Unit& source, Construction::UnitFactory& factory);

// The copies that are more than one call of the factory, for those who hold a value but not its unit.
namespace UnitValueCopier {

UnitPtr CopyNil(Construction::UnitFactory& factory);
UnitPtr CopyArray(const View::ArrayValue& source, Construction::UnitFactory& factory);
UnitPtr CopyComposite(const View::CompositeValue& source, Construction::UnitFactory& factory);

}  // namespace UnitValueCopier
}  // namespace Por::Util
