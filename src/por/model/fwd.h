#pragma once

#include <memory>

namespace Por {

class ErrorHandler;
class NameKey;

// Each layer has its own class of each name.
// NOLINTBEGIN(bugprone-forward-declaration-namespace)
namespace View {
class ArrayValue;
class CompositeValue;
class Property;
class Trait;
class Traits;
class Unit;
class UnitReader;
}  // namespace View

namespace Modification {
class ArrayValue;
class CompositeValue;
class Property;
class Traits;
class Unit;
class UnitWriter;
}  // namespace Modification

namespace Construction {
class ArrayValue;
class CompositeValue;
class Property;
class Traits;
class Unit;
class UnitBuilder;
class UnitFactory;
}  // namespace Construction
// NOLINTEND(bugprone-forward-declaration-namespace)

using UnitPtr = std::unique_ptr<Construction::Unit>;
using PropertyPtr = std::unique_ptr<Construction::Property>;
using TraitPtr = std::unique_ptr<View::Trait>;

}  // namespace Por
