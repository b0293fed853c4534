#pragma once

#include <cstddef>
#include <type_traits>

#include "por/model/modification.h"

// The layer through which units are owned and their traits and properties are added and removed.
namespace Por::Construction {

class Traits : public Modification::Traits {};

class Unit : public Modification::Unit {
 public:
  using Modification::Unit::Accept;
  using Modification::Unit::GetTraits;

  virtual void Accept(UnitBuilder& builder) = 0;
  virtual Traits& GetTraits() = 0;
};

class Property : public Modification::Property {
 public:
  using Modification::Property::GetValue;

  Unit& GetValue() override = 0;
};

class NilValue : public Modification::NilValue {};

template <typename T>
class ScalarValue : public Modification::ScalarValue<T> {};

template <typename T>
class ComplexValue : public Modification::ComplexValue<T> {};

template <typename T>
using TypedValue = std::conditional_t<std::is_arithmetic_v<T>, ScalarValue<T>, ComplexValue<T>>;

// Inserting a null unit throws Errors::NullUnit and changes nothing.
class ArrayValue : public Modification::ArrayValue {
 public:
  using Item = Unit;

  using Modification::ArrayValue::At;
  using Modification::ArrayValue::Back;
  using Modification::ArrayValue::ForEach;
  using Modification::ArrayValue::Front;
  using Modification::ArrayValue::Insert;
  using Modification::ArrayValue::PushBack;
  using Modification::ArrayValue::PushFront;

  // On failure the caller keeps the unit.
  virtual void Insert(std::size_t index, UnitPtr&& unit) = 0;
  virtual void Front(ItemProcessor<Unit>& processor) = 0;
  virtual void Back(ItemProcessor<Unit>& processor) = 0;
  virtual void PushBack(UnitPtr unit) = 0;
  virtual void PushFront(UnitPtr unit) = 0;
  virtual void At(std::size_t index, ItemProcessor<Unit>& processor) = 0;
  virtual void ForEach(ItemProcessor<Unit>& processor) = 0;
};

class CompositeValue : public Modification::CompositeValue {
 public:
  using Item = Property;

  using Modification::CompositeValue::Find;
  using Modification::CompositeValue::ForEach;
  using Modification::CompositeValue::GetIterator;

  virtual void ForEach(ItemProcessor<Property>& processor) = 0;
  virtual bool Find(const NameKey& name, ItemProcessor<Property>& processor) = 0;
  // Adds the property, or replaces the one of its name. A null property throws Errors::NullUnit. On failure the caller
  // keeps the property.
  virtual void Set(PropertyPtr&& property) = 0;
  // An absent name is no error.
  virtual void Remove(const NameKey& name) = 0;
  virtual PropertyIterator<Property> GetIterator() = 0;
};

namespace Detail {

struct Layer {
  using Nil = NilValue;
  template <typename T>
  using Plain = TypedValue<T>;
  using Array = ArrayValue;
  using Composite = CompositeValue;
};

template <typename F>
using UnitVisitorAdaptor = Por::Detail::VisitorAdaptor<UnitBuilder, F&>;

}  // namespace Detail

class UnitBuilder : public Por::Detail::UnitVisitor<Detail::Layer> {};

}  // namespace Por::Construction
