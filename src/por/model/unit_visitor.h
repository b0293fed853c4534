#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "common/non_copyable.h"
#include "por/model/value_type_index.h"

namespace Por {

// The kind of a value interface of any layer, as in KindOf<decltype(value)>.
template <typename Value>
inline constexpr ValueTypeIndex KindOf = std::remove_cvref_t<Value>::Kind;

// A value interface that has GetValue(): any but nil, array and composite.
template <typename Value>
concept PlainValue = PlainType<typename std::remove_cvref_t<Value>::ValueType>;

namespace Detail {

// The visitor interface of a layer. `L` names the layer's value interfaces.
template <typename L>
class UnitVisitor : public Common::NonCopyable {
 public:
  using Layer = L;

  template <typename T>
  using Plain = typename Layer::template Plain<T>;

  virtual void Visit(typename Layer::Nil& value) = 0;
  virtual void Visit(Plain<bool>& value) = 0;
  virtual void Visit(Plain<std::uint8_t>& value) = 0;
  virtual void Visit(Plain<std::int8_t>& value) = 0;
  virtual void Visit(Plain<std::uint16_t>& value) = 0;
  virtual void Visit(Plain<std::int16_t>& value) = 0;
  virtual void Visit(Plain<std::uint32_t>& value) = 0;
  virtual void Visit(Plain<std::int32_t>& value) = 0;
  virtual void Visit(Plain<std::uint64_t>& value) = 0;
  virtual void Visit(Plain<std::int64_t>& value) = 0;
  virtual void Visit(Plain<double>& value) = 0;
  virtual void Visit(Plain<Blob>& value) = 0;
  virtual void Visit(Plain<Common::Guid>& value) = 0;
  virtual void Visit(Plain<Common::String>& value) = 0;
  virtual void Visit(Plain<Common::Error>& value) = 0;
  virtual void Visit(typename Layer::Array& value) = 0;
  virtual void Visit(typename Layer::Composite& value) = 0;
};

// A `Visitor` that hands every value to a functor. F is a reference when the functor is borrowed.
template <typename Visitor, typename F>
class VisitorAdaptor : public Visitor {
  using L = typename Visitor::Layer;

  template <typename T>
  using Plain = typename L::template Plain<T>;

 public:
  explicit VisitorAdaptor(F functor) : functor_(std::forward<F>(functor)) {}

  void Visit(typename L::Nil& value) override { functor_(value); }
  void Visit(Plain<bool>& value) override { functor_(value); }
  void Visit(Plain<std::uint8_t>& value) override { functor_(value); }
  void Visit(Plain<std::int8_t>& value) override { functor_(value); }
  void Visit(Plain<std::uint16_t>& value) override { functor_(value); }
  void Visit(Plain<std::int16_t>& value) override { functor_(value); }
  void Visit(Plain<std::uint32_t>& value) override { functor_(value); }
  void Visit(Plain<std::int32_t>& value) override { functor_(value); }
  void Visit(Plain<std::uint64_t>& value) override { functor_(value); }
  void Visit(Plain<std::int64_t>& value) override { functor_(value); }
  void Visit(Plain<double>& value) override { functor_(value); }
  void Visit(Plain<Blob>& value) override { functor_(value); }
  void Visit(Plain<Common::Guid>& value) override { functor_(value); }
  void Visit(Plain<Common::String>& value) override { functor_(value); }
  void Visit(Plain<Common::Error>& value) override { functor_(value); }
  void Visit(typename L::Array& value) override { functor_(value); }
  void Visit(typename L::Composite& value) override { functor_(value); }

  const F& GetFunctor() const { return functor_; }

 private:
  F functor_;
};

template <typename Layer, ValueTypeIndex Kind>
struct ValueOfKind {
  using Type = typename Layer::template Plain<TypeOfKind<Kind>>;
};

template <typename Layer>
struct ValueOfKind<Layer, ValueTypeIndex::Nil> {
  using Type = typename Layer::Nil;
};

template <typename Layer>
struct ValueOfKind<Layer, ValueTypeIndex::Array> {
  using Type = typename Layer::Array;
};

template <typename Layer>
struct ValueOfKind<Layer, ValueTypeIndex::Composite> {
  using Type = typename Layer::Composite;
};

}  // namespace Detail

// The value interface that a `Visitor` receives for a kind.
template <typename Visitor, ValueTypeIndex Kind>
using VisitedValue = typename Detail::ValueOfKind<typename Visitor::Layer, Kind>::Type;

}  // namespace Por
