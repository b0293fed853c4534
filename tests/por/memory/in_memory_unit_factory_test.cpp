/*
 * Checks two duties of the in-memory factory: an error stored in a unit is a deep copy of its
 * source, and a trait or property cannot be made without a unit.
 */
#include "por/memory/in_memory_unit_factory.h"

#include "por/model/errors.h"
#include "por/model/typed_value.h"
#include "tests/support/errors.h"
#include "tests/support/units.h"

namespace Por {
namespace {

using namespace Testing;

TEST(InMemoryUnitFactory, AnErrorUnitSharesNoRecordWithItsSource) {
  const Common::Error source = Common::Error(1, u"head", QUARRIN_HERE).WithCause(Common::Error(2, QUARRIN_HERE));
  const UnitPtr unit = Factory().CreateError(source);
  const Common::Error& stored = Util::GetUnitValue<Common::Error>(*unit);
  EXPECT_EQ(CodesOf(stored), (Codes{1, 2}));
  EXPECT_EQ(stored.GetMessage(), u"head");
  EXPECT_EQ(stored.GetLocation().line, source.GetLocation().line);
  // The copy has to reach down the chain: codes, message and line agree, yet neither the error nor
  // its cause shares a details record.
  EXPECT_NE(stored.GetDetails(), source.GetDetails());
  EXPECT_NE(stored.GetCause().GetDetails(), source.GetCause().GetDetails());
}

TEST(InMemoryUnitFactory, RefusesATraitOrPropertyWithoutAUnit) {
  EXPECT_ERROR(0xFA000B, Factory().CreateTrait("A", nullptr));
  EXPECT_ERROR(0xFA000B, Factory().CreateProperty("A", nullptr));
  EXPECT_THROW(Factory().CreateProperty("A", nullptr), ModuleError);
}

}  // namespace
}  // namespace Por
