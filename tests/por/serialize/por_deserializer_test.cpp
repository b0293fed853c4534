/*
 * Checks the deserializer that reads a unit tree through the general Deserializer interface.
 * BeginStructure moves to a unit, the Read methods take a member or the next array item from
 * there, and EndStructure goes back. Some names lead to a property, others to an array item, to a
 * trait or to the same unit again. Errors carry the path and a dump of the current unit, with
 * secrets masked.
 */
#include "por/serialize/por_deserializer.h"

#include <vector>

#include <gmock/gmock.h>

#include "common/text/utf.h"
#include "por/serialize/por_aware_deserializer.h"
#include "por/serialize/structure_scope.h"
#include "tests/support/errors.h"
#include "tests/support/units.h"

namespace Por::Serialization {
namespace {

using namespace Testing;
using ::Serialization::Deserializer;
using ::Serialization::EntryInfo;
using testing::HasSubstr;
using testing::Not;

constexpr std::uint64_t DefaultVersion = 9;

// Open must run before Read or ReadNumber, which use the deserializer it creates.
class PorDeserializer : public testing::Test {
 protected:
  // Starts on the tree and begins the given structures.
  Deserializer& Open(std::string_view tree, const std::vector<const char*>& structures = {"Root"}) {
    root_ = MakeUnit(tree);
    in_ = CreatePORDeserializer(*root_, DefaultVersion, &Factory());
    for (const char* name : structures) {
      in_->BeginStructure(name);
    }
    return *in_;
  }

  // T follows from the method passed in, so the choice of reader also fixes the return type.
  template <typename T>
  T Read(void (Deserializer::*read)(const EntryInfo&, T&), const char* name = "item") {
    T value{};
    (*in_.*read)(name, value);
    return value;
  }

  std::uint32_t ReadNumber(const char* name) { return Read(&Deserializer::ReadUInt32, name); }

  UnitPtr root_;
  // Declared after root_ and so destroyed before the tree it was created on.
  std::unique_ptr<Deserializer> in_;
};

std::string DumpIn(const Common::Error& error) {
  return Common::MakeUtf8String(error.GetWideTextProperty("Unit"));
}

TEST_F(PorDeserializer, ReadsEachKindAsItsType) {
  // Each read takes the next item, so the order of the reads below must follow this list.
  Open(
      "[true, 1u8, 2u16, -3i16, 4, -5, 6u64, -7i64, 1.5, guid(00000009-0000-0000-0000-000000000000), error(0x10), 'a',"
      " '\\u00fc', blob(01), blob(0708), blob()]",
      {"Root", "vector"});

  EXPECT_TRUE(Read(&Deserializer::ReadBool));
  EXPECT_EQ(Read(&Deserializer::ReadUInt8), 1);
  EXPECT_EQ(Read(&Deserializer::ReadUInt16), 2);
  EXPECT_EQ(Read(&Deserializer::ReadInt16), -3);
  EXPECT_EQ(Read(&Deserializer::ReadUInt32), 4U);
  EXPECT_EQ(Read(&Deserializer::ReadInt32), -5);
  EXPECT_EQ(Read(&Deserializer::ReadUInt64), 6U);
  EXPECT_EQ(Read(&Deserializer::ReadInt64), -7);
  EXPECT_EQ(Read(&Deserializer::ReadDouble), 1.5);
  EXPECT_EQ(Read(&Deserializer::ReadGuid).data1, 9U);
  EXPECT_EQ(Read(&Deserializer::ReadError).GetCode(), 0x10U);
  EXPECT_EQ(Read(&Deserializer::ReadString), u"a");
  EXPECT_EQ(Read(&Deserializer::ReadText), "ü");
  EXPECT_EQ(Read(&Deserializer::ReadBlob), Blob{1});
  auto bytes = Read(&Deserializer::ReadBytes);
  EXPECT_EQ(Blob(bytes.data.get(), bytes.data.get() + bytes.size), (Blob{7, 8}));
  // Reuses the filled object: an empty blob has to clear both the pointer and the size left by the
  // previous read.
  in_->ReadBytes("item", bytes);
  EXPECT_TRUE(bytes.data == nullptr && bytes.size == 0);
}

TEST_F(PorDeserializer, ConvertsNoNumbers) {
  // The value 1 would fit into 32 bits, yet the kind must match exactly.
  Open("1u64", {});
  EXPECT_ERROR(0xFA000A, ReadNumber("Root"));
}

TEST_F(PorDeserializer, FindsMembersWhereTheWriterPutsThem) {
  // Names at the top level are ignored, and an empty name stays on the current unit. Wrappers such
  // as "optional" or "raw_ptr" add no level: their value is the unit itself, and their flags are
  // read from traits. Of several traits with one name the last holds, so is_null gives 7, not 8.
  // "Object" stays on the unit if it has IsPolymorph and is an ordinary property otherwise.
  const struct {
    const char* tree;
    std::vector<const char*> structures;
    const char* member;
  } cases[] = {
      {"7", {}, "any name"},
      {"{A: {B: 7}}", {"any name", "A"}, "B"},
      {"{A: 7}", {"Root", "A"}, ""},
      {"[{first: 7}]", {"Root", "map", "item"}, "first"},
      {"7<IsOptional: 'checked_type', IsOptional: 'optional'>", {"Root", "optional"}, "value"},
      {"nil<IsOptional: 'optional', is_init: 7>", {"Root", "optional"}, "is_init"},
      {"nil<is_null: 8, is_null: 7>", {"Root"}, "is_null"},
      {"{value: 7}<IsRecursive>", {"Root"}, "value"},
      {"7<IsReference: 'raw_ptr'>", {"Root", "raw_ptr"}, "ptr_value"},
      {"nil<IsReference: 'raw_ptr', ptr_mark: 7>", {"Root", "raw_ptr"}, "ptr_mark"},
      {"{}<IsReference: 'shared_ptr', IsPolymorph: 7>", {"Root", "shared_ptr"}, "ClassID"},
      {"{A: 7}<IsPolymorph: 1>", {"Root", "Object"}, "A"},
      {"{Object: {A: 7}}", {"Root", "Object"}, "A"},
  };
  for (const auto& row : cases) {
    Open(row.tree, row.structures);
    EXPECT_EQ(ReadNumber(row.member), 7U) << row.tree;
  }
}

TEST_F(PorDeserializer, SaysWhereTheShapeDiffers) {
  // Each unit is placed at the same spot in a larger tree. The entries "", "vector" and "item" are
  // opened on the way there but leave no mark in the path, which reads Root.a.b.
  const struct {
    const char* unit;
    const char* entry;
    const char* function;
    const char* message;
  } cases[] = {
      {"{}", "list", "ProcessContainer", "'Root.a.b' is not a container"},
      {"{}", "item", "ProcessContainerItem", "'Root.a.b' is not a container"},
      {"1<IsOptional: 'optional_type'>", "optional", "ProcessIfOptional", "'Root.a.b' is not an optional"},
      {"1<IsReference: 5>", "auto_ptr", "ProcessIfReference", "'Root.a.b' is not a reference"},
      {"1", "ClassID", "ProcessTraitValue", "'IsPolymorph' is missing at 'Root.a.b'"},
      {"[]", "c", "ProcessProperty", "'Root.a.b' is not a composite"},
      {"{}", "c", "ProcessProperty", "'c' is missing at 'Root.a.b'"},
  };
  for (const auto& row : cases) {
    Open(std::string("{a: [{b: ") + row.unit + "}]}", {"Root", "a", "", "vector", "item", "b"});
    const Common::Error error = ErrorThrownBy([&] { in_->BeginStructure(row.entry); });

    EXPECT_EQ(error.GetCode(), 0xFA001AU);
    EXPECT_STREQ(error.GetLocation().function, row.function);
    EXPECT_THAT(Common::ConvertToUtf8(error.GetMessage()), HasSubstr(row.message));
    EXPECT_THAT(DumpIn(error), testing::StartsWith(" Root ("));
    // A failed BeginStructure opens nothing, so the reader still stands in b.
    EXPECT_EQ(in_->GetNextInfo().name, "b");
  }
}

TEST_F(PorDeserializer, MasksAUnitThatLiesBelowASecret) {
  // Reading a member that does not exist forces an error, whose dump shows the unit the reader
  // stands on. That unit is labelled Root whatever its depth, so the reason to mask it must come
  // from the way down: a property name, a trait or a class further up.
  const auto dump = [this](const char* tree, const std::vector<const char*>& structures) {
    Open(tree, structures);
    return DumpIn(ErrorThrownBy([this] { return ReadNumber("Missing"); }));
  };
  const std::string masked = " Root (Common::String) = ***\n";

  EXPECT_EQ(dump("{A: 'open'}", {"Root", "A"}), " Root (Common::String) = open\n");
  EXPECT_EQ(dump("{AccessToken: 'hunter2'}", {"Root", "AccessToken"}), masked);
  EXPECT_EQ(dump("{Token: ['hunter2']}", {"Root", "Token", "vector", "item"}), masked);
  EXPECT_EQ(dump("{A: 'hunter2'}<Obscured>", {"Root", "A"}), masked);
  EXPECT_EQ(dump("{UserName: 'hunter2'}<Is: 'Common::Credentials'>", {"Root", "UserName"}), masked);
  // Standing above the secret, the dump covers the whole composite and must mask the member inside
  // it.
  EXPECT_THAT(dump("{Password: 'hunter2'}", {"Root"}), Not(HasSubstr("hunter2")));
}

TEST_F(PorDeserializer, OffersEachItemOnce) {
  Deserializer& in = Open("[1, 2]", {"Root", "vector"});
  {
    // Opens the same array again with a position of its own; once the scope ends, the outer
    // position is still at the first item, so the loop below reads 1 again.
    const ::Serialization::StructureReadScope lookAhead(in, "");
    EXPECT_EQ(ReadNumber("item"), 1U);
    EXPECT_EQ(in.GetNextInfo().name, "item");
  }
  std::vector<std::uint32_t> items;
  while (in.GetNextInfo() == EntryInfo("item")) {
    items.push_back(ReadNumber("item"));
  }

  EXPECT_THAT(items, testing::ElementsAre(1, 2));
  // With the items used up, the name of the enclosing structure is offered, which is what ends the
  // loop. Reading on regardless throws.
  EXPECT_EQ(in.GetNextInfo().name, "vector");
  EXPECT_ERROR(0xFA000F, ReadNumber("item"));
}

TEST_F(PorDeserializer, OffersTheClassIdOncePerStructure) {
  Deserializer& in = Open("{}<IsPolymorph: 1>");
  EXPECT_EQ(in.GetNextInfo().name, "ClassID");
  EXPECT_EQ(in.GetNextInfo().name, "Root");
  // Stays on the same unit but counts as a new structure, so ClassID is offered afresh.
  in.BeginStructure("Object");
  EXPECT_EQ(in.GetNextInfo().name, "ClassID");
  EXPECT_EQ(in.GetNextInfo().name, "Object");
}

TEST_F(PorDeserializer, TakesOnlyAQwordAsTheVersion) {
  EXPECT_EQ(Open("{}<Version: 3u64>").GetSubjectVersion(), 3U);
  // Before a structure is begun the trait is not consulted. The dword in the next line is ignored
  // without an error.
  EXPECT_EQ(Open("{}<Version: 3u64>", {}).GetSubjectVersion(), DefaultVersion);
  EXPECT_EQ(Open("{}<Version: 3>").GetSubjectVersion(), DefaultVersion);
  EXPECT_EQ(Open("{}").GetSubjectVersion(), DefaultVersion);
}

TEST_F(PorDeserializer, NeedsAnOpenStructureToEndOrDescribe) {
  Deserializer& in = Open("{}");
  // The name is not compared with the one that was opened. After this no structure is left, so
  // ending or describing one fails.
  in.EndStructure("any name");
  EXPECT_ERROR(0xFA001A, in.EndStructure({}));
  EXPECT_ERROR(0xFA001A, in.GetNextInfo());
}

TEST_F(PorDeserializer, CopiesWholeUnits) {
  // The text is the mangled name of the pointer type and must agree with the static_cast, which
  // does not check anything itself.
  auto* const in = static_cast<PorAwareDeserializer*>(
      Open("{A: [1]<T>, B: 2<IsEmpty>}").Cast("PN3Por13Serialization20PorAwareDeserializerE"));
  ASSERT_NE(in, nullptr);
  std::unique_ptr<View::Unit> view;
  std::unique_ptr<Modification::Unit> modifiable;
  UnitPtr owned = MakeUnit("3");

  in->ReadUnit("A", view);
  // An empty name copies the unit the reader stands on, and IsEmpty on B is copied like any other
  // trait.
  in->ReadUnit("", modifiable);
  // Read on its own, a unit marked IsEmpty gives null and replaces what the pointer held, despite
  // its value 2.
  in->ReadUnit("B", owned);

  EXPECT_UNIT(*view, "[1]<T>");
  EXPECT_UNIT(*modifiable, "{A: [1]<T>, B: 2<IsEmpty>}");
  EXPECT_EQ(owned, nullptr);
}

TEST_F(PorDeserializer, NeedsAFactoryOnlyToCopy) {
  root_ = MakeUnit("7");
  // Plain values are read without a factory; copying a unit is what fails for lack of one.
  in_ = CreatePORDeserializer(*root_, 0, nullptr);
  UnitPtr copy;
  EXPECT_EQ(ReadNumber("Root"), 7U);
  EXPECT_ERROR(0xFA0001, Common::CastTo<PorAwareDeserializer>(*in_)->ReadUnit("Root", copy));
}

}  // namespace
}  // namespace Por::Serialization
