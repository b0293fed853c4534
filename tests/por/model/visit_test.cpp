/*
 * Checks that visiting a unit reaches the branch for the kind its value really has, whichever
 * layer of the model it is visited through. Units are parsed from short texts by MakeUnit, then
 * visited by free functions, by ready-made visitors passed to Accept, and by adaptors that wrap a
 * functor. A kind that does not fit either gives a quiet null or an unchanged return, or throws
 * error 0xFA000A, depending on whether the caller merely asked or expected it.
 */
#include "por/model/visit.h"

#include <gmock/gmock.h>

#include "por/model/visitors.h"
#include "tests/support/errors.h"
#include "tests/support/trace_recorder.h"
#include "tests/support/units.h"

namespace Por {
namespace {

using namespace Testing;
using enum ValueTypeIndex;

TEST(Kinds, EveryLayerVisitsTheKindOfTheUnit) {
  // A row's position is its expected ValueTypeIndex, so the order must follow the enum: "nil" is
  // 0, "{}" is 16. Inserting a row in the middle shifts the expectation of each row after it.
  const std::pair<const char*, Common::StringView> units[] = {
      {"nil", u"nil"},
      {"true", u"boolean"},
      {"1u8", u"byte"},
      {"1i8", u"sbyte"},
      {"1u16", u"word"},
      {"1i16", u"sword"},
      {"1", u"dword"},
      {"-1", u"sdword"},
      {"1u64", u"qword"},
      {"1i64", u"sqword"},
      {"1.0", u"double"},
      {"blob(01)", u"blob"},
      {"guid(00000001-0002-0003-0405-060708090A0B)", u"guid"},
      {"'a'", u"string"},
      {"error(0x1)", u"error"},
      {"[]", u"array"},
      {"{}", u"composite"},
  };
  // The kind is derived from the static type that Visit passes in, so a match proves the value
  // arrived as its concrete type.
  const auto kindOf = [](auto& value) { return KindOf<decltype(value)>; };
  std::int32_t index = 0;
  for (const auto& [text, name] : units) {
    SCOPED_TRACE(text);
    const ValueTypeIndex kind{index++};
    const UnitPtr unit = MakeUnit(text);
    EXPECT_EQ(Util::GetValueTypeIndex(*unit), kind);
    EXPECT_EQ(Visit(static_cast<Modification::Unit&>(*unit), kindOf), kind);
    EXPECT_EQ(Visit(*unit, kindOf), kind);
    EXPECT_EQ(Util::GetKindName(kind), name);
    EXPECT_EQ(Show(*unit), text);
  }
  // One past the last row there is no name, and the number comes back as text instead.
  EXPECT_EQ(Util::GetKindName(None), u"17");
}

TEST(Kinds, ACastToAnotherKindIsSilentUnlessTheKindIsExpected) {
  // Has to exist before the casts, since it can only show that they logged nothing if it was
  // listening.
  const TraceRecorder trace;
  const UnitPtr unit = MakeUnit("[1]");
  EXPECT_EQ(ValueCast<Array>(*unit)->GetSize(), 1U);
  EXPECT_EQ(ValueCast<Composite>(*unit), nullptr);
  // The functor is skipped on a mismatch, and the result is the kind that was found, not the one
  // asked for.
  EXPECT_EQ(VisitKind<Nil>(*unit, [](auto&) { FAIL(); }), Array);
  EXPECT_TRUE(trace.Records().empty());

  EXPECT_ERROR(0xFA000A, ExpectValue<Composite>(*unit));
  EXPECT_ERROR(0xFA000A, VisitExpected<Composite>(*unit, [](auto&) {}));
}

TEST(Visitors, AcceptOnlyTheirKind) {
  const UnitPtr array = MakeUnit("[1, 2]");
  const UnitPtr composite = MakeUnit("{}");

  int count = 0;
  auto counter = MakeProcessor<const View::Unit>([&](const View::Unit&) { ++count; });
  View::ForEachArrayElementVisitor forEach(counter);
  array->Accept(forEach);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(ErrorThrownBy([&] { composite->Accept(forEach); }).GetMessage(),
            u"A value of type 'array' was expected, but one of type 'composite' was found.");

  Construction::CompositeVisitor compositeOnly;
  composite->Accept(compositeOnly);
  EXPECT_ERROR(0xFA000A, array->Accept(compositeOnly));

  // Throws on an array although Array is the kind it was built with: the argument lets nothing
  // through.
  View::TypeMismatchThrowingVisitor never(Array);
  EXPECT_ERROR(0xFA000A, array->Accept(never));
}

TEST(Visitors, AnAdaptorLendsTheValueToItsFunctorInEveryLayer) {
  // All three adaptors share this one functor, so each result is read from its kind field. Each
  // Accept uses another kind, so a leftover value cannot pass for a new one.
  Util::GetValueTypeIndexVisitor functor;
  View::Detail::UnitVisitorAdaptor<decltype(functor)> reader(functor);
  Modification::Detail::UnitVisitorAdaptor<decltype(functor)> writer(functor);
  Construction::Detail::UnitVisitorAdaptor<decltype(functor)> builder(functor);

  MakeUnit("'a'")->Accept(reader);
  EXPECT_EQ(functor.kind, String);
  MakeUnit("[]")->Accept(writer);
  EXPECT_EQ(functor.kind, Array);
  MakeUnit("nil")->Accept(builder);
  EXPECT_EQ(functor.kind, Nil);
}

TEST(TypeMismatch, LogsTheCallStackAndNamesPropertyAndKinds) {
  const TraceRecorder trace;
  const Common::Error error = Util::Detail::MakePropertyTypeMismatchError("Name", String, DWord);
  EXPECT_EQ(error.GetCode(), 0xFA000AU);
  EXPECT_EQ(error.GetMessage(), u"The property 'Name' should be of type 'string', but is of type 'dword'.");
  EXPECT_EQ(error.GetNumberProperty("TraceLevel"), 1);

  const auto records = trace.Records();
  // One heading record plus 1 to 32 stack frames. It is an ASSERT because the lines below index
  // the first two records.
  ASSERT_THAT(records.size(), testing::AllOf(testing::Ge(2U), testing::Le(33U)));
  EXPECT_EQ(records[0].text, u"Stack logging from 'Por::Util::Detail::MakePropertyTypeMismatchError'");
  EXPECT_TRUE(records[1].text.starts_with(u"Stack frame 0: '"));
  EXPECT_EQ(records[1].level, 2);
}

}  // namespace
}  // namespace Por
