#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "por/model/view.h"

// The layer through which values are changed in place. What it inserts into an array is a deep copy.
namespace Por::Modification {

class Unit : public View::Unit {
 public:
  using View::Unit::Accept;

  virtual void Accept(UnitWriter& writer) = 0;
};

class Traits : public View::Traits {
 public:
  // Never replaces a trait: the new one joins those of its name, or is dropped when one of them has an equal value. A
  // null trait throws Errors::NullUnit.
  virtual void Add(TraitPtr trait) = 0;
  // Removes every trait of that name and returns how many there were.
  virtual std::uint32_t Remove(const NameKey& name) = 0;
};

class Property : public View::Property {
 public:
  using View::Property::GetValue;

  virtual Unit& GetValue() = 0;
};

class NilValue : public View::NilValue {};

template <typename T>
class ScalarValue : public View::ScalarValue<T> {
 public:
  virtual void SetValue(T value) = 0;
};

template <typename T>
class ComplexValue : public View::ComplexValue<T> {
 public:
  virtual void SetValue(const T& value) = 0;
};

template <typename T>
using TypedValue = std::conditional_t<std::is_arithmetic_v<T>, ScalarValue<T>, ComplexValue<T>>;

class ArrayValue : public View::ArrayValue {
 public:
  using Item = Unit;

  using View::ArrayValue::At;
  using View::ArrayValue::Back;
  using View::ArrayValue::ForEach;
  using View::ArrayValue::Front;

  virtual void Clear() = 0;
  // Inserts before `index`, which may equal the size.
  virtual void Insert(std::size_t index, const View::Unit& unit) = 0;
  virtual void Remove(std::size_t index) = 0;
  virtual void Front(ItemProcessor<Unit>& processor) = 0;
  virtual void Back(ItemProcessor<Unit>& processor) = 0;
  virtual void PushBack(const View::Unit& unit) = 0;
  virtual void PushFront(const View::Unit& unit) = 0;
  // Popping from an empty array does nothing.
  virtual void PopBack() = 0;
  virtual void PopFront() = 0;
  virtual void At(std::size_t index, ItemProcessor<Unit>& processor) = 0;
  virtual void ForEach(ItemProcessor<Unit>& processor) = 0;
};

class CompositeValue : public View::CompositeValue {
 public:
  using Item = Property;

  using View::CompositeValue::Find;
  using View::CompositeValue::ForEach;

  virtual void ForEach(ItemProcessor<Property>& processor) = 0;
  virtual bool Find(const NameKey& name, ItemProcessor<Property>& processor) = 0;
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
using UnitVisitorAdaptor = Por::Detail::VisitorAdaptor<UnitWriter, F&>;

}  // namespace Detail

class UnitWriter : public Por::Detail::UnitVisitor<Detail::Layer> {};

}  // namespace Por::Modification
