/*
 * Applies one standard function object to two units and writes the outcome into the left one. The
 * four public functions differ in the operation they pass to Apply, which pairs the values by kind
 * and lets overload resolution on Compute decide whether that kind is supported. A refusal travels
 * back as false and becomes the invalid diff error.
 */
#include "por/modify/arithmetic.h"

#include <concepts>
#include <functional>
#include <type_traits>

#include "por/model/visit.h"
#include "por/modify/invalid_diff.h"

namespace Por::Util {
namespace {

// Bool must stay out, since std::make_unsigned_t has no result for it; it falls to the refusing
// overload.
template <typename T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

// Each Compute returns whether the operation takes that kind.
template <typename Operation>
struct ArithmeticOperation {
  template <Integer T>
  static bool Compute(Modification::ScalarValue<T>& left, const View::ScalarValue<T>& right) {
    // Signed overflow is undefined; unsigned arithmetic wraps.
    using Unsigned = std::make_unsigned_t<T>;
    // For a 32-bit signed T, 2147483647 plus 1 is computed as 2147483648 and cast back to
    // -2147483648.
    left.SetValue(
        static_cast<T>(Operation()(static_cast<Unsigned>(left.GetValue()), static_cast<Unsigned>(right.GetValue()))));
    return true;
  }

  static bool Compute(Modification::ScalarValue<double>& left, const View::ScalarValue<double>& right) {
    // The bitwise operations cannot be invoked with doubles, so for them this branch is discarded
    // and the pair is refused.
    if constexpr (std::invocable<Operation, double, double>) {
      left.SetValue(Operation()(left.GetValue(), right.GetValue()));
      return true;
    }
    return false;
  }

  static bool Compute(const auto& /*left*/, const auto& /*right*/) { return false; }
};

template <typename Operation>
void Apply(Modification::Unit& left, const View::Unit& right) {
  bool computed = false;
  VisitSameKind(
      left, right, [&](auto& a, const auto& b) { computed = ArithmeticOperation<Operation>::Compute(a, b); },
      [](ValueTypeIndex, ValueTypeIndex) {});
  // Units of different kinds never reach Compute, so the flag is still false for them too.
  if (!computed) {
    throw Detail::MakeInvalidDiffError(QUARRIN_HERE);
  }
}

}  // namespace

void IncrementUnit(Modification::Unit& left, const View::Unit& right) {
  Apply<std::plus<>>(left, right);
}

void DecrementUnit(Modification::Unit& left, const View::Unit& right) {
  Apply<std::minus<>>(left, right);
}

void BitwiseAndUnit(Modification::Unit& left, const View::Unit& right) {
  Apply<std::bit_and<>>(left, right);
}

void BitwiseOrUnit(Modification::Unit& left, const View::Unit& right) {
  Apply<std::bit_or<>>(left, right);
}

}  // namespace Por::Util
