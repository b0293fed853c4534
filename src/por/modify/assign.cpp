#include "por/modify/assign.h"

#include "common/error/make_error.h"
#include "por/access/copy_unit.h"
#include "por/compare/equality.h"
#include "por/model/errors.h"
#include "por/model/visit.h"

namespace Por::Util {
namespace {

using Common::MakeErrorWithTraceLevel;
using Common::MessageKey;

void EnsureUnitsCanBeAssigned(const View::Unit& destination, const View::Unit& source);

// Checks each property of a source composite against its counterpart in the destination.
class AssignPropertyFilter final : public ItemProcessor<const View::Property> {
 public:
  explicit AssignPropertyFilter(const View::CompositeValue& destination) : destination_(destination) {}

  bool Process(const View::Property& source) override {
    const auto check = [&](const View::Property& destination) {
      EnsureUnitsCanBeAssigned(destination.GetValue(), source.GetValue());
    };
    if (!Find(destination_, source.GetName(), check)) {
      throw ModuleError(
          MakeErrorWithTraceLevel(Errors::AssignPropertyMissing, MessageKey::AssignPropertyMissing, QUARRIN_HERE));
    }
    return false;
  }

 private:
  const View::CompositeValue& destination_;
};

struct CheckAssignStrategy {
  template <typename Value>
  static void Apply(const Value& /*destination*/, const Value& /*source*/) {}

  static void Apply(const View::CompositeValue& destination, const View::CompositeValue& source) {
    AssignPropertyFilter filter(destination);
    source.ForEach(filter);
  }

  [[noreturn]] static void Apply(ValueTypeIndex /*destination*/, ValueTypeIndex /*source*/) {
    throw ModuleError(
        MakeErrorWithTraceLevel(Errors::AssignKindMismatch, MessageKey::AssignKindMismatch, QUARRIN_HERE));
  }
};

void EnsureUnitsCanBeAssigned(const View::Unit& destination, const View::Unit& source) {
  if (!AreTraitsIncluded(source, destination)) {
    throw ModuleError(
        MakeErrorWithTraceLevel(Errors::AssignTraitMissing, MessageKey::AssignTraitMissing, QUARRIN_HERE));
  }
  const auto apply = [](const auto& left, const auto& right) { CheckAssignStrategy::Apply(left, right); };
  VisitSameKind(destination, source, apply, apply);
}

// The shapes have been checked.
void PerformAssign(Modification::Unit& destination, const View::Unit& source) {
  const Overloaded perform{
      [](Modification::NilValue&, const View::NilValue&) {},
      [](PlainValue auto& target, const auto& value) { target.SetValue(value.GetValue()); },
      [](Modification::ArrayValue& target, const View::ArrayValue& elements) {
        target.Clear();
        ForEach(elements, [&](const View::Unit& element) { target.PushBack(element); });
      },
      [](Modification::CompositeValue& target, const View::CompositeValue& properties) {
        ForEach(properties, [&](const View::Property& property) {
          Find(target, property.GetName(),
               [&](Modification::Property& found) { PerformAssign(found.GetValue(), property.GetValue()); });
        });
      },
  };
  VisitSameKind(destination, source, perform, [](ValueTypeIndex, ValueTypeIndex) {});
}

}  // namespace

void Assign(Modification::Unit& destination, const View::Unit& source, Construction::UnitFactory& factory) {
  EnsureUnitsCanBeAssigned(destination, source);
  const ValueTypeIndex kind = GetValueTypeIndex(source);
  if (kind == ValueTypeIndex::Array || kind == ValueTypeIndex::Composite) {
    // The trees may overlap, and then writing would change or free what is still to be read.
    const UnitPtr copy = CopyUnitValue(source, factory);
    PerformAssign(destination, *copy);
  } else {
    PerformAssign(destination, source);
  }
}

}  // namespace Por::Util
