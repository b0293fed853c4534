/*
 * Exercises typed reads and writes of unit values, where the requested type must be exactly the
 * stored kind. What a mismatch does depends on the handler passed along: by default the read
 * throws, and other handlers return a fail-safe value silently or after reporting. A write of
 * another kind throws and leaves the unit as it was.
 */
#include "por/model/typed_value.h"

#include <gmock/gmock.h>

#include "por/model/errors.h"
#include "tests/support/errors.h"
#include "tests/support/mock_error_handler.h"
#include "tests/support/trace_recorder.h"
#include "tests/support/units.h"

namespace Por::Util {
namespace {

using namespace Testing;
using namespace TypeMismatchHandlers;

TEST(TypedValue, NeverConvertsBetweenKinds) {
  const UnitPtr unit = MakeUnit("5");
  EXPECT_EQ(GetUnitValue<std::uint32_t>(*unit), 5U);
  EXPECT_FALSE(GetUnitValue<bool>(*MakeUnit("false")));
  EXPECT_THROW(GetUnitValue<std::uint64_t>(*unit), ModuleError);
  EXPECT_EQ(ErrorThrownBy([&] { return GetUnitValue<std::int32_t>(*unit); }).GetMessage(),
            u"A value of type 'sdword' was expected, but one of type 'dword' was found.");
}

TEST(TypedValue, AFailSafeReadCopiesNothingAndBuildsNoError) {
  const TraceRecorder trace;
  const Common::String fallback = u"fallback";
  const ReturnFailSafeValue<Common::String> orFallback{fallback};
  const UnitPtr text = MakeUnit("'own'");
  // Equal addresses show that the read returns a reference to the stored text and not a copy.
  EXPECT_EQ(&GetUnitValue<Common::String>(*text, orFallback), FindUnitValue<Common::String>(*text));
  EXPECT_EQ(&GetUnitValue<Common::String>(*MakeUnit("nil"), orFallback), &fallback);
  // A stored zero is a valid value and must not be mistaken for a mismatch, so the result is 0 and
  // not 7.
  EXPECT_EQ(GetUnitValue<std::uint64_t>(*MakeUnit("0u64"), ReturnFailSafeValue<std::uint64_t>{7}), 0U);
  EXPECT_EQ(GetUnitValue<std::uint64_t>(*MakeUnit("1"), ReturnFailSafeValue<std::uint64_t>{7}), 7U);
  EXPECT_EQ(FindUnitValue<double>(*text), std::nullopt);
  // An empty trace shows that the mismatches above were settled without creating an error.
  EXPECT_TRUE(trace.Records().empty());
}

TEST(TypedValue, AReportedMismatchGoesOnWithTheFailSafeValue) {
  MockErrorHandler handler;
  // The handler receives the property name, then the expected kind, then the one found.
  EXPECT_CALL(handler, PropertyTypeMismatch(NameKey("ID"), ValueTypeIndex::Guid, ValueTypeIndex::String));
  const Common::Guid fallback{.data1 = 9};
  EXPECT_EQ(GetUnitValue<Common::Guid>(*MakeUnit("'x'"), ReportError<Common::Guid>{handler, "ID", fallback}), fallback);
}

TEST(TypedValue, SettingAnotherKindChangesNothing) {
  const UnitPtr unit = MakeUnit("1<A>");
  SetUnitValue(*unit, 5U);
  EXPECT_ERROR(0xFA000A, SetUnitValue<Common::String>(*unit, u"text"));
  EXPECT_UNIT(*unit, "5<A>");
}

}  // namespace
}  // namespace Por::Util
