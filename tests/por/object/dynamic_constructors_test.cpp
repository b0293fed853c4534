/*
 * Checks the registry that maps class names to constructor functions: a later registration
 * replaces an earlier one, and an unknown name yields null.
 */
#include "por/object/dynamic_constructors.h"

#include "por/build/unit_builder_handle.h"
#include "tests/support/units.h"

namespace Por {
namespace {

using namespace Testing;
using Util::UnitBuilderHandle;

// Each Value gives a separate function, so the number built reveals which registration was used.
template <std::uint32_t Value>
UnitBuilderHandle WriteNumber(UnitBuilderHandle builder) {
  builder.DWord(Value);
  return builder;
}

TEST(DynamicConstructors, TheLastRegistrationOfANameHolds) {
  RegisterDynamicConstructor(u"Test::Twice", WriteNumber<1>);
  RegisterDynamicConstructor(u"Test::Twice", WriteNumber<2>);

  const DynamicConstructor constructor = FindDynamicConstructor(u"Test::Twice");
  ASSERT_NE(constructor, nullptr);
  EXPECT_UNIT(*constructor(UnitBuilderHandle(&Factory())).End().Release(), "2");
  // A prefix of a registered name is not a match.
  EXPECT_EQ(FindDynamicConstructor(u"Test::Twi"), nullptr);
}

}  // namespace
}  // namespace Por
