/*
 * Tests the chained interface that builds a unit tree from a sequence of calls. A value call opens
 * a unit, which can take traits until End closes it, and Release hands over the closed root. A
 * handle kept in a variable goes on with the same construction from statement to statement, so the
 * calls must nest properly across them. The later tests cover merging, refused calls and the state
 * that remains after an error.
 */
#include <gtest/gtest.h>

#include "por/build/unit_builder_handle.h"
#include "tests/support/errors.h"
#include "tests/support/units.h"

namespace Por::Util {
namespace {

using namespace Testing;

UnitBuilderHandle Build() {
  return UnitBuilderHandle(&Factory());
}

// The composite in which the property "a" is written twice.
UnitPtr WriteTwice(std::string_view first, std::string_view second) {
  const UnitBuilderHandle builder = Build().BeginComposite();
  // Append leaves the unit open, as a value call does, so a single End closes both the unit and
  // the property. The next line opens the same name again, which starts a merge.
  builder.BeginProperty("a").Append(*MakeUnit(first)).End();
  builder.BeginProperty("a").Append(*MakeUnit(second)).End();
  return builder.End().Release();
}

TEST(UnitBuilder, BuildsEveryKind) {
  // This End closes the string and with it the trait. The array stays open for the elements below.
  const UnitBuilderHandle builder = Build().BeginArray().BeginTrait("Is").String(u"T").End();
  builder.Nil().End().AppendNilUnit().End().Boolean(true).End().Double(1.5).End();
  builder.Byte(1).End().SByte(-2).End().Word(3).End().SWord(-4).End();
  builder.DWord(5).End().SDWord(-6).End().QWord(7).End().SQWord(-8).End();
  builder.Blob({1, 255}).End().Guid({.data1 = 9}).End().EmptyString().End().Error(Common::Error(0x10, {})).End();
  // The first End closes the empty array together with N, the second closes the composite.
  builder.BeginComposite().BeginProperty("N").BeginArray().End().End();

  EXPECT_UNIT(*builder.End().Release(),
              "[nil, nil, true, 1.5, 1u8, -2i8, 3u16, -4i16, 5, -6, 7u64, -8i64, blob(01ff),"
              " guid(00000009-0000-0000-0000-000000000000), '', error(0x10), {N: []}]<Is: 'T'>");
}

TEST(UnitBuilder, ReleasesTheRootClosedLast) {
  const UnitBuilderHandle builder = Build();
  // An open root cannot be released: the result is null and the unit stays open.
  EXPECT_EQ(builder.DWord(1).Release(), nullptr);
  // The 1 from above is still open when 2 arrives, and it keeps its value, so the unit released is
  // 1 and not 2.
  EXPECT_UNIT(*builder.DWord(2).End().Release(), "1");
  // The root was handed over by the call before, so a second Release finds none.
  EXPECT_EQ(builder.Release(), nullptr);
  EXPECT_UNIT(*builder.DWord(3).End().DWord(4).End().Release(), "4");
  // The surplus End drops the root that was closed before it.
  EXPECT_EQ(builder.DWord(5).End().End().Release(), nullptr);
}

TEST(UnitBuilder, MergesAPropertyNamedTwice) {
  const struct {
    const char* first;
    const char* second;
    const char* result;
  } cases[] = {
      {"1<A>", "7<B>", "{a: 7<A, B>}"},
      {"nil", "'x'", "{a: 'x'}"},
      {"nil", "{b: 1}", "{a: {b: 1}}"},
      {"nil", "[1, 2]", "{a: [1, 2]}"},
      {"{b: 1, c: 2}", "{c: 3, d: 4}", "{a: {b: 1, c: 3, d: 4}}"},
      {"[1, 2, 3]", "[9]", "{a: [9, 2, 3]}"},
      {"[1, nil]", "[9, nil, 7]", "{a: [9, nil, 7]}"},
      {"[{b: 1}, [2]]", "[{c: 3}, [4]]", "{a: [{b: 1, c: 3}, [2, 4]]}"},
      {"1", "[2, 3]", "{a: 1}"},
      {"{b: 1}", "2", "{a: {b: 1}}"},
  };
  for (const auto& row : cases) {
    EXPECT_UNIT(*WriteTwice(row.first, row.second), row.result) << row.first << " and " << row.second;
  }
  // Two plain values of different kinds cannot be merged. Nor can 1 take the place of a nil array
  // element, although a nil property gives way in the rows above.
  EXPECT_ERROR(0xFA0011, WriteTwice("1", "'x'"));
  EXPECT_ERROR(0xFA0011, WriteTwice("[nil]", "[1]"));
}

TEST(UnitBuilder, ASecondValueReplacesNilInItsRole) {
  EXPECT_UNIT(*Build().Nil().DWord(1).End().Release(), "1");
  EXPECT_UNIT(*Build().BeginComposite().BeginTrait("T").Nil().DWord(1).End().End().Release(), "{}<T: 1>");
  EXPECT_UNIT(*Build().BeginArray().Nil().DWord(1).End().End().Release(), "[1]");

  const UnitBuilderHandle builder = Build().BeginComposite().BeginProperty("a").Append(*MakeUnit("[nil]")).End();
  // The nil element comes from the first pass over "a", so it refuses the number. The new element
  // in the line before the builder accepted one.
  EXPECT_ERROR(0xFA0011, builder.BeginProperty("a").BeginArray().Nil().DWord(1));
}

TEST(UnitBuilder, RefusesMisplacedEventsAndStaysUsable) {
  const UnitBuilderHandle builder = Build();
  EXPECT_ERROR(0xFA000A, builder.BeginProperty("a"));
  EXPECT_ERROR(0xFA000B, builder.BeginTrait("T").Nil().End());
  builder.BeginComposite();
  // A property or a trait cannot be closed before it has a value.
  EXPECT_ERROR(0xFA000B, builder.BeginProperty("a").End());
  EXPECT_ERROR(0xFA000B, builder.BeginTrait("T").End());
  EXPECT_ERROR(0xFA000A, builder.BeginProperty("a").DWord(1).BeginProperty("b"));

  // The number was still open when "b" was refused. The first End therefore closes it along with
  // "a", and the second closes the composite.
  EXPECT_UNIT(*builder.End().End().Release(), "{a: 1}");
}

TEST(UnitBuilder, AppliesABuildFunction) {
  const auto addCount = [](const UnitBuilderHandle& builder) { return builder.BeginProperty("Count").DWord(1).End(); };
  EXPECT_UNIT(*Build().BeginComposite().Apply(addCount).End().Release(), "{Count: 1}");
}

TEST(UnitBuilder, NeedsAFactory) {
  // The null factory is refused on construction, before anything is built.
  EXPECT_ERROR(0xFA0001, UnitBuilderHandle(nullptr));
}

}  // namespace
}  // namespace Por::Util
