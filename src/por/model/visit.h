#pragma once

#include <type_traits>

#include "por/model/construction.h"
#include "por/model/types_mismatch.h"

// Reaching the value of a unit with a lambda. The unit's static type picks the layer: a const unit is read, any other
// gives the value interfaces of its own layer.
namespace Por {

namespace Util {

ValueTypeIndex GetValueTypeIndex(const View::Unit& unit);

struct GetValueTypeIndexVisitor {
  template <typename Value>
  void operator()(Value& /*value*/) {
    kind = KindOf<Value>;
  }

  ValueTypeIndex kind = ValueTypeIndex::None;
};

}  // namespace Util

namespace Detail {

View::UnitReader& VisitorFor(const View::Unit& unit);
Modification::UnitWriter& VisitorFor(Modification::Unit& unit);
Construction::UnitBuilder& VisitorFor(Construction::Unit& unit);

template <typename Unit>
using VisitorOf = std::remove_reference_t<decltype(VisitorFor(std::declval<Unit&>()))>;

extern template class VisitorAdaptor<View::UnitReader, Util::GetValueTypeIndexVisitor>;
extern template class VisitorAdaptor<Modification::UnitWriter, Util::GetValueTypeIndexVisitor>;
extern template class VisitorAdaptor<Construction::UnitBuilder, Util::GetValueTypeIndexVisitor>;

// Hands a value of one kind to a function; of any other it only notes the kind.
template <typename Visitor, ValueTypeIndex Kind, typename F>
class OneKindVisitor final : public VisitorAdaptor<Visitor, Util::GetValueTypeIndexVisitor> {
  using Base = VisitorAdaptor<Visitor, Util::GetValueTypeIndexVisitor>;

 public:
  explicit OneKindVisitor(F& function) : Base({}), function_(function) {}

  using Base::Visit;

  void Visit(VisitedValue<Visitor, Kind>& value) override {
    Base::Visit(value);
    function_(value);
  }

 private:
  F& function_;
};

}  // namespace Detail

// The value interface of a kind in the layer of `Unit`.
template <typename Unit, ValueTypeIndex Kind>
using ValueOf = VisitedValue<Detail::VisitorOf<Unit>, Kind>;

// Joins lambdas into one overload set for Visit.
template <typename... F>
struct Overloaded : F... {
  using F::operator()...;
};

template <typename... F>
Overloaded(F...) -> Overloaded<F...>;

// Calls `function` with the unit's value and returns its result, which has one type for all kinds.
//
//   Visit(unit, Overloaded{[](const View::ArrayValue& array) { ... },
//                          [](const PlainValue auto& value) { ... value.GetValue() ... },
//                          [](const auto&) { ... }});
template <typename Unit, typename F>
auto Visit(Unit& unit, F&& function) {
  using Result = std::invoke_result_t<F&, ValueOf<Unit, ValueTypeIndex::Nil>&>;
  if constexpr (std::is_void_v<Result>) {
    Detail::VisitorAdaptor<Detail::VisitorOf<Unit>, F&> visitor(function);
    unit.Accept(visitor);
  } else {
    Result result{};
    Visit(unit, [&](auto& value) { result = function(value); });
    return result;
  }
}

// Calls `function` with the unit's value if that is of `Kind`. Returns the kind that the unit has.
template <ValueTypeIndex Kind, typename Unit, typename F>
ValueTypeIndex VisitKind(Unit& unit, F&& function) {
  Detail::OneKindVisitor<Detail::VisitorOf<Unit>, Kind, F> visitor(function);
  unit.Accept(visitor);
  return visitor.GetFunctor().kind;
}

// As VisitKind, but another kind throws the type mismatch as a plain Common::Error.
template <ValueTypeIndex Kind, typename Unit, typename F>
void VisitExpected(Unit& unit, F&& function) {
  if (const ValueTypeIndex actual = VisitKind<Kind>(unit, function); actual != Kind) {
    throw Util::Detail::MakeTypeMismatchError(Kind, actual);
  }
}

// The unit's value if that is of `Kind`, else null.
//
// Use VisitKind where the unit may be a recursive decoration, whose arrays and composites live only during the visit.
template <ValueTypeIndex Kind, typename Unit>
ValueOf<Unit, Kind>* ValueCast(Unit& unit) {
  ValueOf<Unit, Kind>* found = nullptr;
  VisitKind<Kind>(unit, [&](auto& value) { found = &value; });
  return found;
}

// As ValueCast, but another kind throws the type mismatch as a plain Common::Error.
template <ValueTypeIndex Kind, typename Unit>
ValueOf<Unit, Kind>& ExpectValue(Unit& unit) {
  ValueOf<Unit, Kind>* const value = ValueCast<Kind>(unit);
  if (value == nullptr) {
    throw Util::Detail::MakeTypeMismatchError(Kind, Util::GetValueTypeIndex(unit));
  }
  return *value;
}

// The dispatch of every operation on two units: calls `same(leftValue, rightValue)` when both are of one kind, else
// `otherwise(leftKind, rightKind)`. No value is ever converted to another kind.
template <typename LeftUnit, typename Same, typename Otherwise>
void VisitSameKind(LeftUnit& left, const View::Unit& right, Same&& same, Otherwise&& otherwise) {
  Visit(left, [&]<typename Value>(Value& leftValue) {
    const ValueTypeIndex rightKind =
        VisitKind<KindOf<Value>>(right, [&](const auto& rightValue) { same(leftValue, rightValue); });
    if (rightKind != KindOf<Value>) {
      otherwise(KindOf<Value>, rightKind);
    }
  });
}

}  // namespace Por
