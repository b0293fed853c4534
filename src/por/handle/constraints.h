#pragma once

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "common/non_copyable.h"
#include "common/text/string.h"
#include "por/access/arrays.h"
#include "por/handle/trait_accessor.h"
#include "por/handle/unit.h"
#include "por/model/trait_names.h"

// Constraints write one condition of a pattern into the unit of a handle; see MatchUnit for what it means. They are
// handed to Unit::ApplyConstraint, any number of times.
namespace Por {
namespace Detail {

class ValueConstraint : public Common::NonCopyable {
 public:
  // `name` is the pattern operator, and so the name of the trait that is written.
  explicit ValueConstraint(NameKey name) : name_(std::move(name)) {}

  virtual void Apply(Unit& target) const = 0;

  const NameKey& GetName() const noexcept { return name_; }

 private:
  NameKey name_;
};

// Replaces the target by a pattern that matches any of the values.
template <typename Values>
class ValueInConstraint final : public ValueConstraint {
 public:
  explicit ValueInConstraint(Values values) : ValueConstraint("ValueIn"), values_(std::move(values)) {}

  void Apply(Unit& target) const override {
    Construction::UnitFactory& factory = target.GetFactory();
    UnitPtr operand = factory.CreateArray();
    for (const auto& value : values_) {
      AppendToArray(*operand, factory.Create(value));
    }
    // The pattern's own value only tells which kind it matches.
    target.Set(factory.Create(typename Values::value_type()));
    TraitAccessor(target, GetName()) = std::move(operand);
  }

 private:
  Values values_;
};

// Adds a condition to the target, which becomes an empty composite first if it does not exist.
template <PlainType T>
class CompositeConstraint : public ValueConstraint {
 public:
  CompositeConstraint(NameKey name, T value) : ValueConstraint(std::move(name)), value_(std::move(value)) {}

  void Apply(Unit& target) const override {
    Construction::UnitFactory& factory = target.GetFactory();
    if (!target.Exists()) {
      target.Set(factory.CreateComposite());
    }
    TraitAccessor(target, GetName()) = factory.Create(value_);
  }

 private:
  T value_;
};

// Selects the records of one type.
class IsConstraint final : public CompositeConstraint<Common::String> {
 public:
  explicit IsConstraint(Common::String typeName) : CompositeConstraint(TraitNames::Is, std::move(typeName)) {}
};

}  // namespace Detail

// The strings are written in order and without duplicates.
std::unique_ptr<Detail::ValueConstraint> MakeValueInConstraint(const std::vector<Common::String>& values);
std::unique_ptr<Detail::ValueConstraint> MakeValueInConstraint(std::set<Common::String> values);

}  // namespace Por
