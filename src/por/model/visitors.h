#pragma once

#include "por/model/construction.h"
#include "por/model/types_mismatch.h"

// Bases for visitor classes that care about one or two kinds. A derived class overrides those visits and keeps the
// others in sight with a using-declaration. Where a lambda will do, see visit.h.
namespace Por {

namespace Util {

// Throws the type mismatch, as a plain Common::Error, for every kind: also for the expected one.
struct TypeMismatchThrowingVisitor {
  template <typename Value>
  [[noreturn]] void operator()(Value& /*value*/) const {
    throw Detail::MakeTypeMismatchError(expected, KindOf<Value>);
  }

  ValueTypeIndex expected;
};

}  // namespace Util

namespace Detail {

struct IgnoreValue {
  template <typename Value>
  void operator()(Value& /*value*/) const {}
};

template <typename Visitor>
class NullVisitor : public VisitorAdaptor<Visitor, IgnoreValue> {
 public:
  NullVisitor() : VisitorAdaptor<Visitor, IgnoreValue>({}) {}
};

template <typename Visitor>
class TypeMismatchThrowingVisitor : public VisitorAdaptor<Visitor, Util::TypeMismatchThrowingVisitor> {
 public:
  explicit TypeMismatchThrowingVisitor(ValueTypeIndex expected)
      : VisitorAdaptor<Visitor, Util::TypeMismatchThrowingVisitor>({expected}) {}
};

// Does nothing for `Kind` and throws the type mismatch for every other kind.
template <typename Visitor, ValueTypeIndex Kind>
class ExpectingVisitor : public TypeMismatchThrowingVisitor<Visitor> {
 public:
  ExpectingVisitor() : TypeMismatchThrowingVisitor<Visitor>(Kind) {}

  using TypeMismatchThrowingVisitor<Visitor>::Visit;

  void Visit(VisitedValue<Visitor, Kind>& /*value*/) override {}
};

}  // namespace Detail

namespace View {

using NullVisitor = Por::Detail::NullVisitor<UnitReader>;
using TypeMismatchThrowingVisitor = Por::Detail::TypeMismatchThrowingVisitor<UnitReader>;
using ArrayVisitor = Por::Detail::ExpectingVisitor<UnitReader, ValueTypeIndex::Array>;
using CompositeVisitor = Por::Detail::ExpectingVisitor<UnitReader, ValueTypeIndex::Composite>;

class ForEachArrayElementVisitor final : public ArrayVisitor {
 public:
  explicit ForEachArrayElementVisitor(ItemProcessor<const Unit>& processor) : processor_(processor) {}

  using ArrayVisitor::Visit;

  void Visit(const ArrayValue& array) override { array.ForEach(processor_); }

 private:
  ItemProcessor<const Unit>& processor_;
};

}  // namespace View

namespace Construction {

using NullVisitor = Por::Detail::NullVisitor<UnitBuilder>;
using TypeMismatchThrowingVisitor = Por::Detail::TypeMismatchThrowingVisitor<UnitBuilder>;
using ArrayVisitor = Por::Detail::ExpectingVisitor<UnitBuilder, ValueTypeIndex::Array>;
using CompositeVisitor = Por::Detail::ExpectingVisitor<UnitBuilder, ValueTypeIndex::Composite>;

}  // namespace Construction
}  // namespace Por
