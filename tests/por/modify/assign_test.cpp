/*
 * Checks Assign, which writes the values of a source unit into an existing destination of the same
 * shape. Properties and traits that the source lacks stay untouched, while those that the
 * destination lacks are errors. The call takes effect completely or not at all: refusals, a
 * throwing factory and a write that fails midway each leave the destination reading as before.
 * Source and destination may be the same unit or parts of each other.
 */
#include "por/modify/assign.h"

#include "por/access/properties.h"
#include "por/memory/in_memory_unit_factory.h"
#include "por/memory/object.h"
#include "por/model/visit.h"
#include "tests/support/errors.h"
#include "tests/support/units.h"

namespace Por::Util {
namespace {

using namespace Testing;

TEST(Assign, WritesValuesAndKeepsTheRestOfTheDestination) {
  // Composites are matched property by property, so z survives a source that only names x.y.
  // Arrays are not matched by element: the contents are replaced whole, including the elements'
  // own traits, while the trait on the destination array itself stays.
  const struct {
    const char* destination;
    const char* source;
    const char* result;
  } cases[] = {
      {"nil<A>", "nil", "nil<A>"},
      {"1<A: 1, B: 2>", "7<A: 1>", "7<A: 1, B: 2>"},
      {"{b: blob(), e: error(), s: ''}", "{b: blob(01), e: error(0x1, 0x2), s: 'x'}",
       "{b: blob(01), e: error(0x1, 0x2), s: 'x'}"},
      {"{x: {y: 0<A>, z: 0}, z: 0}", "{x: {y: 2}}", "{x: {y: 2<A>, z: 0}, z: 0}"},
      {"['a', 'b', 'c']<A>", "[1<B>, {}]", "[1<B>, {}]<A>"},
      {"[1]", "[]", "[]"},
  };
  for (const auto& [destination, source, result] : cases) {
    const UnitPtr unit = MakeUnit(destination);
    Assign(*unit, *MakeUnit(source), Factory());
    EXPECT_UNIT(*unit, result);
  }
}

TEST(Assign, ADifferenceInShapeChangesNothing) {
  // The function column tells which step refused. Missing traits are found first: '1' against a
  // string with trait A reports the trait, not the kind, and the last row reports b's trait
  // although z is missing as well. Rows such as {a: 1, z: 5} have a valid part, a, which must not
  // be written either.
  const struct {
    const char* destination;
    const char* source;
    Common::ErrorCode code;
    const char* function;
  } cases[] = {
      {"1u64", "7", 0xFA0011, "Apply"},
      {"'a'", "nil", 0xFA0011, "Apply"},
      {"{a: [1], x: {y: 0u64}}", "{a: [], x: {y: 1}}", 0xFA0011, "Apply"},
      {"{a: 0, b: 0}", "{a: 1, z: 5}", 0xFA0010, "Process"},
      {"1<A: 2>", "7<A: 1>", 0xFA0012, "EnsureUnitsCanBeAssigned"},
      {"1", "'other kind'<A>", 0xFA0012, "EnsureUnitsCanBeAssigned"},
      {"{a: 0, b: 0}", "{a: 1, b: 1<A>, z: 1}", 0xFA0012, "EnsureUnitsCanBeAssigned"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.source);
    const UnitPtr unit = MakeUnit(row.destination);
    const Common::Error error = ErrorThrownBy([&] { Assign(*unit, *MakeUnit(row.source), Factory()); });
    EXPECT_EQ(error.GetCode(), row.code);
    EXPECT_STREQ(error.GetLocation().function, row.function);
    EXPECT_UNIT(*unit, row.destination);
  }
}

TEST(Assign, AFailingFactoryChangesNothing) {
  // Fails only for strings, so copying [1, 'x'] gets past the 1 before it throws; neither a nor b
  // may have changed by then.
  struct NoStrings final : Construction::InMemoryUnitFactory {
    UnitPtr CreateString(const Common::String& /*value*/) override { throw Common::Error(5, QUARRIN_HERE); }
  } factory;
  const UnitPtr unit = MakeUnit("{a: 0, b: [0]}");
  EXPECT_ERROR(5, Assign(*unit, *MakeUnit("{a: 1, b: [1, 'x']}"), factory));
  EXPECT_UNIT(*unit, "{a: 0, b: [0]}");
}

TEST(Assign, AFailureHalfwayBringsBackWhatWasWritten) {
  // Accepts empty text and throws on anything else. Its stored text therefore stays empty, and
  // putting back the old empty value succeeds during the rollback.
  struct TextWithoutRoom final : Construction::ComplexValue<Common::String> {
    const Common::String& GetValue() const override { return text; }
    void SetValue(const Common::String& value) override {
      if (!value.empty()) {
        throw std::bad_alloc();
      }
    }
    Common::String text;
  };
  const UnitPtr unit = MakeUnit("{a: 'old', b: {c: [1, 2<T>], d: 3}}");
  // Stands behind a and b, so both are already written when z throws and have to be restored,
  // including the array's old length and the trait T.
  AddProperty(*unit, "z", std::make_unique<Object<TextWithoutRoom>>(), Factory());

  EXPECT_THROW(Assign(*unit, *MakeUnit("{a: 'new', b: {c: [7, 8, 9], d: 4}, z: 'x'}"), Factory()), std::bad_alloc);
  EXPECT_UNIT(*unit, "{a: 'old', b: {c: [1, 2<T>], d: 3}, z: ''}");
}

TEST(Assign, TheUnitsMayOverlap) {
  const UnitPtr unit = MakeUnit("[[1, 2], 3]");
  auto& array = ExpectValue<ValueTypeIndex::Array>(*unit);
  Assign(*unit, *unit, Factory());
  EXPECT_UNIT(*unit, "[[1, 2], 3]");

  // The source contains the destination: element 0, [1, 2], becomes a copy of the whole unit, so
  // the copy must be finished before the element changes.
  At(array, 0, [&](Construction::Unit& inner) { Assign(inner, *unit, Factory()); });
  EXPECT_UNIT(*unit, "[[[1, 2], 3], 3]");

  // Here the source lies inside the destination, and replacing the outer elements discards it. Its
  // contents must be copied out first.
  At(array, 0, [&](Construction::Unit& inner) { Assign(*unit, inner, Factory()); });
  EXPECT_UNIT(*unit, "[[1, 2], 3]");
}

}  // namespace
}  // namespace Por::Util
