#pragma once

#include <cstddef>

#include "por/model/view.h"

namespace Por::View {
namespace Detail {

struct ForwardToReader {
  template <typename Value>
  void operator()(const Value& value) const {
    reader.Visit(value);
  }

  UnitReader& reader;
};

}  // namespace Detail

// Passes every visit on to another reader.
class DelegatingUnitReader : public Por::Detail::VisitorAdaptor<UnitReader, Detail::ForwardToReader> {
 public:
  explicit DelegatingUnitReader(UnitReader& reader) : VisitorAdaptor({reader}) {}
};

// Applies a view to a unit and to every unit below it: UnitDecorator<HideTraitsUnit> shows a tree without any trait.
//
// The arrays, composites, elements and properties of a decorated tree live only during the call that hands them out. It
// can be copied, compared and printed, but not given to a function that returns a pointer into it, such as
// FindProperty. Below, `Decorator` is the UnitDecorator.
namespace RecursiveDecoration {

template <typename Decorator>
class PropertyDecorator final : public Property {
 public:
  explicit PropertyDecorator(const Property& property) : property_(property), value_(property.GetValue()) {}

  const NameKey& GetName() const override { return property_.GetName(); }
  const Unit& GetValue() const override { return value_; }

 private:
  const Property& property_;
  Decorator value_;
};

// Wraps each item in a `Wrapper` on its way to another processor.
template <typename Item, typename Wrapper>
class ProcessorDecorator final : public ItemProcessor<const Item> {
 public:
  explicit ProcessorDecorator(ItemProcessor<const Item>& processor) : processor_(processor) {}

  bool Process(const Item& item) override { return processor_.Process(Wrapper(item)); }

 private:
  ItemProcessor<const Item>& processor_;
};

template <typename Decorator>
using UnitProcessorDecorator = ProcessorDecorator<Unit, Decorator>;

template <typename Decorator>
using PropertyProcessorDecorator = ProcessorDecorator<Property, PropertyDecorator<Decorator>>;

template <typename Decorator>
class ArrayValueDecorator final : public ArrayValue {
 public:
  explicit ArrayValueDecorator(const ArrayValue& array) : array_(array) {}

  bool IsEmpty() const override { return array_.IsEmpty(); }
  std::size_t GetSize() const override { return array_.GetSize(); }

  void Front(ItemProcessor<const Unit>& processor) const override {
    UnitProcessorDecorator<Decorator> decorated(processor);
    array_.Front(decorated);
  }

  void Back(ItemProcessor<const Unit>& processor) const override {
    UnitProcessorDecorator<Decorator> decorated(processor);
    array_.Back(decorated);
  }

  void At(std::size_t index, ItemProcessor<const Unit>& processor) const override {
    UnitProcessorDecorator<Decorator> decorated(processor);
    array_.At(index, decorated);
  }

  void ForEach(ItemProcessor<const Unit>& processor) const override {
    UnitProcessorDecorator<Decorator> decorated(processor);
    array_.ForEach(decorated);
  }

 private:
  const ArrayValue& array_;
};

template <typename Decorator>
class CompositeValueDecorator final : public CompositeValue {
 public:
  explicit CompositeValueDecorator(const CompositeValue& composite) : composite_(composite) {}

  void ForEach(ItemProcessor<const Property>& processor) const override {
    PropertyProcessorDecorator<Decorator> decorated(processor);
    composite_.ForEach(decorated);
  }

  bool Find(const NameKey& name, ItemProcessor<const Property>& processor) const override {
    PropertyProcessorDecorator<Decorator> decorated(processor);
    return composite_.Find(name, decorated);
  }

  PropertyIterator<const Property> GetIterator() const override { return {}; }

 private:
  const CompositeValue& composite_;
};

template <typename Decorator>
class UnitReaderDecorator final : public DelegatingUnitReader {
 public:
  explicit UnitReaderDecorator(UnitReader& reader) : DelegatingUnitReader(reader) {}

  using DelegatingUnitReader::Visit;

  void Visit(const ArrayValue& array) override { DelegatingUnitReader::Visit(ArrayValueDecorator<Decorator>(array)); }

  void Visit(const CompositeValue& composite) override {
    DelegatingUnitReader::Visit(CompositeValueDecorator<Decorator>(composite));
  }
};

template <typename UnitView>
class UnitDecorator final : public Unit {
 public:
  explicit UnitDecorator(const Unit& unit) : view_(unit) {}

  void Accept(UnitReader& reader) const override {
    UnitReaderDecorator<UnitDecorator> decorated(reader);
    view_.Accept(decorated);
  }

  const Traits& GetTraits() const override { return view_.GetTraits(); }

 private:
  UnitView view_;
};

}  // namespace RecursiveDecoration
}  // namespace Por::View
