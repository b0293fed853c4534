/*
 * Lets tests build records over units written as text, and provides a unit factory that can be
 * told to fail. A failing step is checked before the in-memory factory does its work, so a refused
 * call creates nothing.
 */
#pragma once

#include <string_view>
#include <utility>

#include "common/error/error.h"
#include "por/memory/in_memory_unit_factory.h"
#include "por/object/plain_object.h"
#include "tests/support/units.h"

namespace Testing {

// A record over a unit as the host might have sent it.
template <typename Class>
Class RecordOf(std::string_view unit, const Por::ErrorHandler* handler = nullptr) {
  // Without a handler the record throws its errors. Records made here share one factory.
  return Class(Por::BaseObjectData(MakeUnit(unit), &Factory(), handler));
}

// Throws `Failure` whenever it is asked for what `failingStep` names.
class FailingFactory final : public Por::Construction::InMemoryUnitFactory {
 public:
  static constexpr Common::ErrorCode Failure = 0x7E570001;

  enum class Step { None, Array, Trait, Property };

  Por::UnitPtr CreateArray() override {
    Take(Step::Array);
    return InMemoryUnitFactory::CreateArray();
  }

  Por::TraitPtr CreateTrait(const Por::NameKey& name, Por::UnitPtr value) override {
    Take(Step::Trait);
    return InMemoryUnitFactory::CreateTrait(name, std::move(value));
  }

  Por::PropertyPtr CreateProperty(const Por::NameKey& name, Por::UnitPtr value) override {
    Take(Step::Property);
    return InMemoryUnitFactory::CreateProperty(name, std::move(value));
  }

  // No method passes None, so the factory works normally until a test names a step. It then keeps
  // failing at that step until this is changed.
  Step failingStep = Step::None;

 private:
  void Take(Step step) const {
    if (step == failingStep) {
      throw Common::Error(Failure, QUARRIN_HERE);
    }
  }
};

}  // namespace Testing
