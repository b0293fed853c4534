#include "por/modify/assign.h"

#include <functional>
#include <vector>

#include "common/error/make_error.h"
#include "por/access/copy_unit.h"
#include "por/access/kinds.h"
#include "por/compare/equality.h"
#include "por/memory/array_value_holder.h"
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

// Writes all of a source or none of it. Whatever can fail is done while the old values can still be brought back, and
// bringing them back needs no memory: a text or blob returns to the room that it had, an array only shrinks.
class PerformAssignStrategy {
 public:
  // The shapes have been checked, and neither unit lies inside the other.
  void Perform(Modification::Unit& destination, const View::Unit& source) {
    try {
      Write(destination, source);
    } catch (...) {
      RunAll(onFailure_);
      throw;
    }
    RunAll(onSuccess_);
  }

 private:
  using Steps = std::vector<std::function<void()>>;

  static void RunAll(const Steps& steps) {
    for (const auto& step : steps) {
      step();
    }
  }

  void Write(Modification::Unit& destination, const View::Unit& source) {
    VisitSameKind(
        destination, source, [this](auto& target, const auto& value) { Apply(target, value); },
        [](ValueTypeIndex, ValueTypeIndex) {});
  }

  void Apply(Modification::NilValue& /*target*/, const View::NilValue& /*nil*/) {}

  void Apply(PlainValue auto& target, const auto& value) {
    onFailure_.emplace_back([&target, old = target.GetValue()] { target.SetValue(old); });
    target.SetValue(value.GetValue());
  }

  // The old elements stay in front of the new ones until everything is written.
  void Apply(Modification::ArrayValue& target, const View::ArrayValue& elements) {
    const std::size_t oldSize = target.GetSize();
    onFailure_.emplace_back([&target, oldSize] {
      while (target.GetSize() > oldSize) {
        target.PopBack();
      }
    });
    onSuccess_.emplace_back([&target, oldSize] {
      if (auto* const holder = dynamic_cast<ArrayValueHolder*>(&target)) {
        holder->RemoveFront(oldSize);
        return;
      }
      for (std::size_t left = oldSize; left > 0; --left) {
        target.Remove(left - 1);
      }
    });
    ForEach(elements, [&](const View::Unit& element) { target.PushBack(element); });
  }

  void Apply(Modification::CompositeValue& target, const View::CompositeValue& properties) {
    ForEach(properties, [&](const View::Property& property) {
      Find(target, property.GetName(),
           [&](Modification::Property& found) { Write(found.GetValue(), property.GetValue()); });
    });
  }

  Steps onFailure_;
  Steps onSuccess_;
};

}  // namespace

void Assign(Modification::Unit& destination, const View::Unit& source, Construction::UnitFactory& factory) {
  EnsureUnitsCanBeAssigned(destination, source);
  // The trees may overlap, and then writing would change or free what is still to be read.
  const UnitPtr copy = IsArray(source) || IsComposite(source) ? CopyUnitValue(source, factory) : nullptr;
  PerformAssignStrategy().Perform(destination, copy ? *copy : source);
}

}  // namespace Por::Util
