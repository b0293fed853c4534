/*
 * Checks how the default unit factory is found and what happens without one: units from the host's
 * factory combine with those of the in-memory one, and a missing factory is an error only for
 * callers that require it.
 */
#include "por/model/basic_operations.h"

#include "por/compare/equality.h"
#include "por/model/errors.h"
#include "tests/support/errors.h"
#include "tests/support/units.h"

namespace Por {
namespace {

using namespace Testing;

TEST(DefaultUnitFactory, UnitsOfTheHostMixWithOurOwn) {
  const UnitPtr unit = RequireViewUnitFactory().CreateString(u"host");
  unit->GetTraits().Add(Factory().CreateTrait("Is", MakeUnit("1")));
  EXPECT_NE(GetViewUnitFactory(), &Factory());
  EXPECT_TRUE(Util::AreUnitsEqual(*unit, *MakeUnit("'host'<Is: 1>")));
}

TEST(DefaultUnitFactory, AMissingOneFailsWhereItIsNeeded) {
  const ScopedHostUnitFactory none(nullptr);
  EXPECT_EQ(GetViewUnitFactory(), nullptr);
  EXPECT_THROW(RequireViewUnitFactory(), ModuleError);

  // Constructing with null is accepted. The error comes when the factory is asked for.
  const Util::BasicOperations operations(nullptr);
  const Common::Error error = ErrorThrownBy([&] { operations.GetUnitFactory(); });
  EXPECT_EQ(error.GetCode(), 0xFA0001U);
  EXPECT_EQ(error.GetMessage(), u"Unit factory is not defined");
}

}  // namespace
}  // namespace Por
