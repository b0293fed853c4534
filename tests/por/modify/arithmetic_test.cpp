/*
 * Checks in-place arithmetic and bit operations, where the left unit receives the result and the
 * right one is only read. Both must be of the same numeric kind; integers wrap around in their own
 * width and the left unit keeps its traits. Any other pairing is refused with 0xFA000C and leaves
 * the left unit as it was.
 */
#include "por/modify/arithmetic.h"

#include "por/model/errors.h"
#include "tests/support/errors.h"
#include "tests/support/units.h"

namespace Por::Util {
namespace {

using namespace Testing;

struct Case {
  const char* left;
  void (*operation)(Modification::Unit&, const View::Unit&);
  const char* right;
  // Stays null in the rows that expect a refusal, where the left text is also the expected
  // outcome.
  const char* result = nullptr;
};

TEST(Arithmetic, WrapsAroundInTheWidthOfTheKind) {
  // 255u8 + 1 is 256, which is 0 in eight bits; 0 - 1 in 32 bits is 4294967295, and the result
  // carries the left unit's A, not the right one's B. In -1i16 all bits are set, so the AND
  // returns the other operand, 564.
  const Case cases[] = {
      {"255u8", IncrementUnit, "1u8", "0u8"},
      {"127i8", IncrementUnit, "1i8", "-128i8"},
      {"0u16", DecrementUnit, "1u16", "65535u16"},
      {"-32768i16", DecrementUnit, "1i16", "32767i16"},
      {"0<A>", DecrementUnit, "1<B>", "4294967295<A>"},
      {"2147483647i32", IncrementUnit, "1i32", "-2147483648"},
      {"18446744073709551615u64", IncrementUnit, "1u64", "0u64"},
      {"-9223372036854775808i64", DecrementUnit, "1i64", "9223372036854775807i64"},
      {"0.5", IncrementUnit, "0.25", "0.75"},
      {"1.5", DecrementUnit, "2.0", "-0.5"},
      {"-1i16", BitwiseAndUnit, "564i16", "564i16"},
      {"6", BitwiseAndUnit, "3", "2"},
      {"6u64", BitwiseOrUnit, "3u64", "7u64"},
  };
  for (const Case& row : cases) {
    const UnitPtr left = MakeUnit(row.left);
    row.operation(*left, *MakeUnit(row.right));
    EXPECT_UNIT(*left, row.result);
  }
}

TEST(Arithmetic, TheSameUnitMayStandOnBothSides) {
  // With one object on both sides, writing the left changes the right too: 7 + 7 is 14, then 14 -
  // 14 is 0.
  const UnitPtr twice = MakeUnit("7");
  IncrementUnit(*twice, *twice);
  EXPECT_UNIT(*twice, "14");
  DecrementUnit(*twice, *twice);
  EXPECT_UNIT(*twice, "0");
}

TEST(Arithmetic, RefusesAllButEqualNumericKinds) {
  // Equal kinds are not enough: doubles have no bit operations, and nil, booleans, strings and
  // arrays are refused even when both sides match.
  const Case cases[] = {
      {"1", IncrementUnit, "1i32"},   {"1u8", IncrementUnit, "1u16"}, {"1.0", DecrementUnit, "1i64"},
      {"1.0", BitwiseAndUnit, "1.0"}, {"1.0", BitwiseOrUnit, "1.0"},  {"false", BitwiseOrUnit, "true"},
      {"nil", IncrementUnit, "nil"},  {"'a'", IncrementUnit, "'b'"},  {"[1]", DecrementUnit, "[1]"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.left);
    const UnitPtr left = MakeUnit(row.left);
    EXPECT_ERROR(0xFA000C, row.operation(*left, *MakeUnit(row.right)));
    EXPECT_UNIT(*left, row.left);
  }
}

TEST(Arithmetic, ARefusalIsAPlainError) {
  // The ModuleError clause must come first. Behind the one for Common::Error, its base, it would
  // not be reached and the distinction would be lost.
  try {
    IncrementUnit(*MakeUnit("1"), *MakeUnit("1u8"));
    FAIL();
  } catch (const ModuleError&) {
    FAIL();
  } catch (const Common::Error& error) {
    EXPECT_EQ(error.GetNumberProperty("TraceLevel"), 1);
  }
}

}  // namespace
}  // namespace Por::Util
