#pragma once

#include <cstddef>
#include <type_traits>

#include "common/non_copyable.h"
#include "por/model/fwd.h"
#include "por/model/item_processor.h"
#include "por/model/name_key.h"
#include "por/model/property_iterator.h"
#include "por/model/unit_visitor.h"
#include "por/model/value_type_index.h"

// The layer through which units are read. It never passes ownership.
namespace Por::View {

class Unit : public Common::NonCopyable {
 public:
  // Calls the one Visit of the unit's kind.
  virtual void Accept(UnitReader& reader) const = 0;
  virtual const Traits& GetTraits() const = 0;
};

// A named unit attached to a unit. It is never changed in place.
class Trait : public Common::NonCopyable {
 public:
  virtual const NameKey& GetName() const = 0;
  virtual const Unit& GetValue() const = 0;
};

// The traits of a unit, ordered by name and then by value. One name may occur several times. A trait keeps its address
// for as long as it is in the set.
class Traits : public Common::NonCopyable {
 public:
  using Item = const Trait;
  using ConstItem = const Trait;

  virtual void ForEach(ItemProcessor<const Trait>& processor) const = 0;
  virtual void Find(const NameKey& name, ItemProcessor<const Trait>& processor) const = 0;
};

// A named member of a composite.
class Property : public Common::NonCopyable {
 public:
  virtual const NameKey& GetName() const = 0;
  virtual const Unit& GetValue() const = 0;
};

class NilValue : public Common::NonCopyable {
 public:
  static constexpr ValueTypeIndex Kind = ValueTypeIndex::Nil;
};

// A boolean, an integer or a double.
template <typename T>
class ScalarValue : public Common::NonCopyable {
 public:
  using ValueType = T;
  static constexpr ValueTypeIndex Kind = KindOfType<T>;

  virtual T GetValue() const = 0;
};

// A blob, a GUID, a string or an error.
template <typename T>
class ComplexValue : public Common::NonCopyable {
 public:
  using ValueType = T;
  static constexpr ValueTypeIndex Kind = KindOfType<T>;

  virtual const T& GetValue() const = 0;
};

template <typename T>
using TypedValue = std::conditional_t<std::is_arithmetic_v<T>, ScalarValue<T>, ComplexValue<T>>;

// An ordered list of units. In every layer, asking for an element that is not there throws Errors::IndexOutOfRange.
class ArrayValue : public Common::NonCopyable {
 public:
  using Item = const Unit;
  using ConstItem = const Unit;
  static constexpr ValueTypeIndex Kind = ValueTypeIndex::Array;

  virtual bool IsEmpty() const = 0;
  virtual std::size_t GetSize() const = 0;
  virtual void Front(ItemProcessor<const Unit>& processor) const = 0;
  virtual void Back(ItemProcessor<const Unit>& processor) const = 0;
  virtual void At(std::size_t index, ItemProcessor<const Unit>& processor) const = 0;
  virtual void ForEach(ItemProcessor<const Unit>& processor) const = 0;
};

// Properties in name order, one per name.
class CompositeValue : public Common::NonCopyable {
 public:
  using Item = const Property;
  using ConstItem = const Property;
  static constexpr ValueTypeIndex Kind = ValueTypeIndex::Composite;

  virtual void ForEach(ItemProcessor<const Property>& processor) const = 0;
  // Returns whether the property exists, whatever the processor answers.
  virtual bool Find(const NameKey& name, ItemProcessor<const Property>& processor) const = 0;
  // A composite that is only a view of another returns the empty iterator.
  virtual PropertyIterator<const Property> GetIterator() const = 0;
};

namespace Detail {

struct Layer {
  using Nil = const NilValue;
  template <typename T>
  using Plain = const TypedValue<T>;
  using Array = const ArrayValue;
  using Composite = const CompositeValue;
};

template <typename F>
using UnitVisitorAdaptor = Por::Detail::VisitorAdaptor<UnitReader, F&>;

}  // namespace Detail

// Has one Visit for each kind, which takes the const value interface.
class UnitReader : public Por::Detail::UnitVisitor<Detail::Layer> {};

}  // namespace Por::View
