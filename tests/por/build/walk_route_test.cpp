/*
 * Tests the byte form in which a unit tree is stored, and the way back from bytes to units.
 * UnitToBlob writes entries of an opcode and its data, and UnitFromBlob replays them into a new
 * tree, which explains why some odd sequences give null instead of an error. RouteOf and Read wrap
 * the two directions, with hexadecimal text for the bytes. Fixed examples come first, then random
 * trees, damaged and cut input, limits on nesting and shuffled entries. The last test checks how a
 * guide steers a walk.
 */
#include <algorithm>
#include <random>
#include <string>

#include <gmock/gmock.h>

#include "common/error/make_error.h"
#include "common/text/utf.h"
#include "por/build/blob_walking_route.h"
#include "por/build/hierarchy_walk.h"
#include "por/build/unit_building_walker.h"
#include "por/compare/equality.h"
#include "por/model/typed_value.h"
#include "tests/support/errors.h"
#include "tests/support/random_units.h"
#include "tests/support/units.h"

namespace Por::Util {
namespace {

using namespace Testing;

// Pairs of hexadecimal digits; blanks are skipped.
Blob Bytes(std::string hex) {
  // Blanks go first, so the digits may be grouped freely: "04 0201" gives the bytes 04, 02, 01.
  // The number of digits must be even, or the last one would become a byte of its own.
  std::erase(hex, ' ');
  Blob bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

std::string Repeat(std::string_view text, std::size_t times) {
  std::string result;
  // The test comes before the decrement, so zero times gives an empty text.
  while (times-- > 0) {
    result += text;
  }
  return result;
}

Blob RouteOf(const View::Unit& unit) {
  Blob route;
  UnitToBlob(unit, route);
  return route;
}

UnitPtr Read(const std::string& hex) {
  return UnitFromBlob(Bytes(hex), Factory());
}

TEST(WalkRoute, HasAFixedByteForm) {
  // 55 opens a unit and 45 closes it, with the kind and its data in between. Numbers are
  // little-endian: 258 is 0x0102 and is stored as 02 01. Lengths count bytes, so the three UTF-16
  // units of the string with the euro sign have length 6. In a composite, 50 starts a property and
  // 54 a trait, each followed by its name and a complete unit. These bytes are a storage format,
  // so a changed row means that data already stored reads differently.
  const std::pair<const char*, const char*> cases[] = {
      {"nil", "55 00 45"},
      {"true", "55 01 01 45"},
      {"254u8", "55 02 FE 45"},
      {"-2i8", "55 03 FE 45"},
      {"258u16", "55 04 0201 45"},
      {"-2i16", "55 05 FEFF 45"},
      {"1", "55 06 01000000 45"},
      {"-2", "55 07 FEFFFFFF 45"},
      {"1u64", "55 08 0100000000000000 45"},
      {"-2i64", "55 09 FEFFFFFFFFFFFFFF 45"},
      {"1.5", "55 0A 000000000000F83F 45"},
      {"blob()", "55 0B 00000000 45"},
      {"blob(01ff)", "55 0B 02000000 01FF 45"},
      {"guid(33221100-5544-7766-8899-AABBCCDDEEFF)", "55 0C 00112233445566778899AABBCCDDEEFF 45"},
      {"''", "55 0D 00000000 45"},
      {"'a\\u0000\\u20ac'", "55 0D 06000000 6100 0000 AC20 45"},
      {"error()", "55 0E 01000000 01 45"},
      {"[[], {}]", "55 41 554145 554345 45"},
      {"{'\\u00fc': nil}", "55 43 50 0D02000000FC00 550045 45"},
      {"{N: 5}<Is: 'A'>", "55 43 50 0D020000004E00 55060500000045 54 0D0400000049007300 550D02000000410045 45"},
  };
  for (const auto& [unit, hex] : cases) {
    EXPECT_EQ(RouteOf(*MakeUnit(unit)), Bytes(hex)) << unit;
    EXPECT_UNIT(*Read(hex), unit);
  }
}

TEST(WalkRoute, IsAppendedToTheBytesThatAreThere) {
  Blob bytes = {7};
  UnitToBlob(*MakeUnit("nil"), bytes);
  EXPECT_EQ(bytes, Bytes("07 550045"));
}

TEST(WalkRoute, CarriesRandomTreesUnchanged) {
  for (std::uint64_t seed = 0; seed < 500; ++seed) {
    const UnitPtr unit = MakeRandomUnit(seed);
    const Blob route = RouteOf(*unit);
    const UnitPtr read = UnitFromBlob(route, Factory());
    ASSERT_TRUE(AreUnitsEqual(*read, *unit)) << "seed " << seed;
    // Equality alone would miss a change between 0.0 and -0.0, which compare equal, so the bytes
    // are compared as well.
    ASSERT_EQ(RouteOf(*read), route) << "seed " << seed;
  }
}

TEST(WalkRoute, CarriesTheDetailsOfAnError) {
  // Taken into a variable so that its line can be compared with the one read back.
  const Common::ErrorLocation location = QUARRIN_HERE;
  const Common::Error written =
      Common::MakeErrorWithTraceLevel(0x10, u"Outer", location).WithCause(Common::Error(0x20, u"Inner", {}));
  const UnitPtr unit = UnitFromBlob(RouteOf(*Factory().CreateError(written)), Factory());

  const Common::Error& read = GetUnitValue<Common::Error>(*unit);
  EXPECT_EQ(CodesOf(read), (Codes{0x10, 0x20}));
  EXPECT_EQ(read.GetLocation().line, location.line);
  EXPECT_EQ(read.GetNumberProperty("TraceLevel"), 1);
  EXPECT_EQ(read.GetCause().GetMessage(), u"Inner");
}

TEST(WalkRoute, ReadsLenientlyWhereNothingIsLost) {
  // Of two roots in a row the later one counts. Below, 7F is as good as 01 for true, the odd third
  // byte of a string is dropped, a name may begin with FF instead of 0D, and an error may carry 15
  // bytes of detail that hold nothing.
  EXPECT_UNIT(*Read("550045 55010145"), "true");
  EXPECT_UNIT(*Read("55 01 7F 45"), "true");
  EXPECT_UNIT(*Read("55 0D 03000000 6100FF 45"), "'a'");
  EXPECT_UNIT(*Read("55 43 50 FF020000004E00 550045 45"), "{N: nil}");
  EXPECT_UNIT(*Read("55 0E 0F000000 01 00000000 0000000000000000 00 00 45"), "error()");
  // No bytes, a root left open and a surplus closing entry are not errors; they simply leave no
  // unit to return.
  for (const char* hex : {"", "5500", "550045 45"}) {
    EXPECT_EQ(Read(hex), nullptr) << hex;
  }
}

TEST(WalkRoute, RefusesDamagedEntries) {
  // These rows hold unknown kinds, data that ends too early and lengths larger than what is left.
  // A length such as FFFFFFFF has to be checked against the remaining bytes before it is used.
  for (const char* hex : {"55 0F 45", "55 10 45", "55 FF 45", "55 06 010000", "55 0B FFFFFFFF 00 45", "55 0D FEFFFFFF",
                          "55 43 50", "55 43 50 0D 08000000 4E00", "55 0E 00000000 45", "55 0E 01000000 02 45",
                          "55 0E 05000000 01 10000000 45", "55 0E 0D000000 01 00000000 0000000000000000 45"}) {
    EXPECT_ERROR(0xFA0021, Read(hex)) << hex;
  }
}

TEST(WalkRoute, ErrorShowsOnlyTheOffendingByte) {
  const Common::Error error = ErrorThrownBy([] { return Read("55 0B 02000000 BEEF 5A"); });
  // The opening entry takes bytes 0 and 1, the length 2 to 5 and the blob 6 and 7, so 5A stands at
  // 8. The message must not reveal BE EF, the content of the stored blob.
  EXPECT_EQ(Common::ConvertToUtf8(error.GetMessage()),
            "The stored data is damaged: the entry that begins with byte 0x5a at position 8 cannot be read.");
  EXPECT_STREQ(error.GetLocation().function, "Follow");
}

TEST(WalkRoute, LimitsNestingHoweverItIsSpelled) {
  const std::string name = "0D020000004E00";
  // A builder opens a unit without the opcode for it, too.
  for (const std::string& level : {std::string("5541"), std::string("41"), "5543 50" + name, "00 54" + name}) {
    // The innermost nil is a level too, hence depth - 1 repeats. For depth 2 with arrays this
    // gives 5541 5500 4545.
    const auto nest = [&](std::size_t depth) { return Read(Repeat(level, depth - 1) + "5500" + Repeat("45", depth)); };
    EXPECT_NE(nest(256), nullptr) << level;
    EXPECT_ERROR(0xFA0021, nest(257)) << level;
  }
  // Closing entries with nothing open must not lower the count, or these 300 would make room for
  // the 300 arrays that follow.
  EXPECT_ERROR(0xFA0021, Read(Repeat("45", 300) + Repeat("41", 300)));
  // The limit is on depth alone: a thousand elements side by side lie at level 2.
  EXPECT_NE(Read("5541" + Repeat("550045", 1000) + "45"), nullptr);
}

TEST(WalkRoute, NoTruncationGivesAUnit) {
  for (std::uint64_t seed = 0; seed < 60; ++seed) {
    const Blob route = RouteOf(*MakeRandomUnit(seed, 2));
    // The loop stops short of the full length, so the cuts run from zero bytes to all but the last
    // one, which closes the root.
    for (auto end = route.begin(); end != route.end(); ++end) {
      // A buffer of its own lets a sanitizer see any read past the end.
      const Blob cut(route.begin(), end);
      UnitPtr unit;
      const Common::Error error = ErrorThrownBy([&] { unit = UnitFromBlob(cut, Factory()); });
      ASSERT_EQ(unit, nullptr) << "seed " << seed << ", " << cut.size() << " bytes";
      // Code 0 means that nothing was thrown. A cut may pass quietly, but then the unit must be
      // null, as checked above.
      ASSERT_THAT(error.GetCode(), testing::AnyOf(0U, 0xFA0021U));
    }
  }
}

TEST(WalkRoute, AnyOrderOfEntriesGivesAnErrorOrASoundTree) {
  // The closing entry is listed twice and so drawn twice as often, which balances the several
  // entries that open something. The fixed seed repeats the same sequences on every run.
  const char* const entries[] = {"55", "45", "45", "41", "43", "00", "0101", "500D020000006100", "540D020000006100"};
  std::mt19937 random(1);
  for (int round = 0; round < 2000; ++round) {
    std::string hex;
    for (int i = 0; i < 8; ++i) {
      hex += entries[random() % std::size(entries)];
    }
    UnitPtr unit;
    if (ErrorThrownBy([&] { unit = Read(hex + "45"); }).IsSuccess() && unit != nullptr) {
      // Whatever sequence is accepted must give a tree that can be written and read again without
      // a change.
      ASSERT_TRUE(AreUnitsEqual(*UnitFromBlob(RouteOf(*unit), Factory()), *unit)) << hex;
    }
  }
}

TEST(HierarchyWalk, GoesWhereTheGuideSays) {
  struct ShallowGuide : TraitValueGuide {
    void Guide(TraitValueCrossroad& crossroad) override {
      // Without descending, a container is written but not its content. The traits are still
      // walked, and their values pass through the same guide.
      crossroad.WalkValue(/*descend=*/false);
      crossroad.WalkTraits();
    }
  } guide;
  const UnitBuilderHandle builder(&Factory());
  UnitConstructingWalker walker(builder);

  WalkUnit(*MakeUnit("{a: 1}<T: [2]<U: 3>>"), guide, walker);

  // The property a and the element 2 are gone, while T and U remain, although U hangs on a
  // container that was not entered.
  EXPECT_UNIT(*builder.Release(), "{}<T: []<U: 3>>");
}

}  // namespace
}  // namespace Por::Util
