/*
 * Drives a serializer that turns write calls into an in-memory unit, and compares that unit with
 * its text notation. The fixture keeps one serializer and the pointer it delivers to: a simple
 * outermost entry arrives there at once, a structure when its outermost end is written. So the
 * tests begin structures, write members and call Finish, which ends them and returns the delivered
 * unit. Structure names such as "vector", "optional" or "raw_ptr" select a special shape and end
 * up in traits, not as members. The last tests pass whole units and compare entry descriptions.
 */
#include "por/serialize/por_serializer.h"

#include <gmock/gmock.h>

#include "por/serialize/serialize_unit.h"
#include "por/serialize/structure_scope.h"
#include "por/serialize/writer_state_restorer.h"
#include "tests/support/assertion_recorder.h"
#include "tests/support/errors.h"
#include "tests/support/null_serializers.h"
#include "tests/support/trace_recorder.h"
#include "tests/support/units.h"

namespace Por::Serialization {
namespace {

using namespace Testing;
using ::Serialization::EntryInfo;
using ::Serialization::MetaInfo;
using ::Serialization::MetaInfoTrait;
using ::Serialization::Serializer;
using ::Serialization::StructureWriteScope;

MetaInfo Meta(std::vector<MetaInfoTrait> traits) {
  return std::make_shared<const std::vector<MetaInfoTrait>>(std::move(traits));
}

class PorSerializer : public testing::Test {
 protected:
  // Ends that many structures, the outermost among them.
  const View::Unit& Finish(int structures = 1) {
    // Finish(2) ends two structures. Ending too few leaves result_ as it was, which is null if
    // nothing has been delivered yet.
    while (structures-- > 0) {
      out_.EndStructure({});
    }
    return *result_;
  }

  // Declared before serializer_ because members are initialized in this order, and the serializer
  // is given this pointer by reference to write to.
  UnitPtr result_;
  const std::unique_ptr<Serializer> serializer_ = CreatePORSerializer(&Factory(), result_);
  Serializer& out_ = *serializer_;
};

TEST_F(PorSerializer, WritesEachTypeAsItsKind) {
  // A container drops the names of its members, so "item" appears nowhere in the result. Root
  // takes over the unit of its one special member instead of holding it under a name.
  out_.BeginStructure("Root").BeginStructure("vector");
  out_.WriteBool("item", true).WriteUInt8("item", 1).WriteUInt16("item", 2).WriteInt16("item", -3);
  out_.WriteUInt32("item", 4).WriteInt32("item", -5).WriteUInt64("item", 6).WriteInt64("item", -7);
  out_.WriteDouble("item", 1.5).WriteGuid("item", {.data1 = 9}).WriteError("item", Common::Error(0x10, {}));
  out_.WriteString("item", u"a").WriteText("item", "ü").WriteText("item", nullptr).WriteBlob("item", {1});
  // The array has three bytes of 7 but the size says 2, so blob(0707) is expected. The empty value
  // gives blob().
  out_.WriteBytes("item", {std::make_shared<std::uint8_t[]>(3, 7), 2}).WriteBytes("any name", {});

  EXPECT_UNIT(Finish(2),
              "[true, 1u8, 2u16, -3i16, 4, -5, 6u64, -7i64, 1.5, guid(00000009-0000-0000-0000-000000000000),"
              " error(0x10), 'a', '\\u00fc', '', blob(01), blob(0707), blob()]<IsContainer: 'vector'>");
}

TEST_F(PorSerializer, EachOutermostEntryReplacesTheResult) {
  out_.WriteUInt32("Root", 1);
  EXPECT_UNIT(*result_, "1");
  // While Root is open the earlier result stays readable; the new unit replaces it when Finish
  // ends the structure.
  out_.BeginStructure("Root").WriteUInt32("A", 2);
  EXPECT_UNIT(*result_, "1");
  EXPECT_UNIT(Finish(), "{A: 2}");

  // The returned serializer is dropped at once, yet result_ is emptied: a new serializer does not
  // leave an older unit behind.
  CreatePORSerializer(&Factory(), result_);
  EXPECT_EQ(result_, nullptr);
}

TEST_F(PorSerializer, TheFirstMemberDecidesTheShapeOfANamedStructure) {
  out_.BeginStructure("Root");
  out_.BeginStructure("Empty").EndStructure({});
  // A named first member makes a composite. The second A overwrites the first, and the later empty
  // name is then an ordinary key, giving {'': 3, A: 2}.
  out_.BeginStructure("Twice").WriteUInt32("A", 1).WriteUInt32("A", 2).WriteUInt32("", 3).EndStructure({});
  // An unnamed simple value as first member makes the structure stand for that value. The next
  // write replaces it whatever its name, so 2 remains and A is lost.
  out_.BeginStructure("Passed").WriteUInt32("", 1).WriteUInt32("A", 2).EndStructure({});
  out_.BeginStructure("Special").BeginStructure("set").EndStructure({}).EndStructure({});
  // An unnamed structure is not passed through like an unnamed value; it becomes a member with an
  // empty key.
  out_.BeginStructure("Nested").BeginStructure("").EndStructure({}).EndStructure({});

  EXPECT_UNIT(Finish(),
              "{Empty: {}, Twice: {'': 3, A: 2}, Passed: 2, Special: []<IsContainer: 'set'>, Nested: {'': {}}}");
}

TEST_F(PorSerializer, TurnsVersionAndMetaInformationIntoTraits) {
  // A null text becomes an empty string trait.
  const MetaInfo classMeta = Meta({{"Is", "StringValue", "T"}, {"Blank", "StringValue", nullptr}});
  // The value beside "NilValue" is dropped, so PrimaryKey has none. "Is" comes from both lists
  // with the same text and appears once.
  const MetaInfo propertyMeta = Meta({{"PrimaryKey", "NilValue", "ignored"}, {"Is", "StringValue", "T"}});
  // The unnamed member becomes Root's own unit, so Root's version 3 lands on the value 1. The
  // member's version 0 adds no trait.
  out_.BeginStructure(EntryInfo("Root", 3)).WriteUInt32(EntryInfo("", 0, classMeta, propertyMeta), 1);

  EXPECT_UNIT(Finish(), "1<Version: 3u64, Is: 'T', Blank: '', PrimaryKey>");
}

TEST_F(PorSerializer, RefusesAnUnknownKindOfMetaInformation) {
  const AssertionRecorder assertions;
  EXPECT_ERROR(0xFA000B, out_.WriteUInt32(EntryInfo("", 0, Meta({{"A", "IntValue", "1"}})), 1));
  EXPECT_THAT(assertions.Conditions(), testing::ElementsAre(R"(false && "Unknown trait value type!")"));
  // The failure comes before delivery, so even an outermost simple value leaves no result.
  EXPECT_EQ(result_, nullptr);
}

TEST_F(PorSerializer, FoldsAPolymorphicObject) {
  // Object and ClassID together fold into Object's content, with the class name as a trait. Their
  // order does not matter: here Object comes first.
  out_.BeginStructure("Root").BeginStructure("Object").WriteUInt32("A", 1).EndStructure({}).WriteText("ClassID", "C");
  EXPECT_UNIT(Finish(), "{A: 1}<IsPolymorph: 'C'>");

  // Folding needs a composite Object; with a text both members stay as written.
  out_.BeginStructure("Root").WriteText("ClassID", "C").WriteText("Object", "no composite");
  EXPECT_UNIT(Finish(), "{ClassID: 'C', Object: 'no composite'}");

  // A third member also prevents folding. Finish(2) ends Object and then Root.
  out_.BeginStructure("Root").WriteText("ClassID", "C").WriteUInt32("Third", 3).BeginStructure("Object");
  EXPECT_UNIT(Finish(2), "{ClassID: 'C', Object: {}, Third: 3}");
}

TEST_F(PorSerializer, MarksReferences) {
  // A reference that gets no member stands for nil.
  out_.BeginStructure("auto_ptr");
  EXPECT_UNIT(Finish(), "nil<IsReference: 'auto_ptr'>");

  // ClassID and Object fold inside a reference too, and the unit carries both traits.
  out_.BeginStructure("shared_ptr").WriteText("ClassID", "C").BeginStructure("Object");
  EXPECT_UNIT(Finish(2), "{}<IsReference: 'shared_ptr', IsPolymorph: 'C'>");

  out_.BeginStructure("raw_ptr").WriteUInt32("ptr_mark", 7).WriteText("ptr_value", "x");
  // A name the reference does not know is refused, but the structure stays usable and Finish still
  // delivers it.
  EXPECT_ERROR(0xFA0019, out_.WriteBool("other", true));
  EXPECT_UNIT(Finish(), "'x'<IsReference: 'raw_ptr', ptr_mark: 7>");

  // Unlike auto_ptr, a raw_ptr may not end without its members.
  EXPECT_ERROR(0xFA000B, out_.BeginStructure("raw_ptr").EndStructure({}));
}

TEST_F(PorSerializer, MarksOptionalValues) {
  // Of the two flags, is_null alone shows up as a trait.
  out_.BeginStructure("optional_type").WriteBool("is_init", false).WriteBool("is_null", true);
  EXPECT_ERROR(0xFA0019, out_.WriteBool("other", true));
  EXPECT_UNIT(Finish(), "nil<IsOptional: 'optional_type', is_null: true>");

  // Both optionals need an IsOptional trait. The inner unit already has one, so it is wrapped as
  // the member "value" and the wrapper is marked IsRecursive.
  out_.BeginStructure("optional").WriteBool("is_init", true).BeginStructure("value");
  out_.BeginStructure("checked_type").WriteBool("is_null", false).WriteUInt32("value", 5);
  EXPECT_UNIT(
      Finish(3),
      "{value: 5<IsOptional: 'checked_type', is_null: false>}<IsRecursive, IsOptional: 'optional', is_init: true>");
}

TEST_F(PorSerializer, DeliversNothingAfterAStructureFailedToEnd) {
  const TraceRecorder trace;
  {
    const StructureWriteScope root(out_, "Root");
    out_.WriteUInt32("A", 1);
    const StructureWriteScope member(out_, "B");
    // Scopes end in reverse order, so this one ends first. An optional without its flag cannot be
    // completed, and the error is traced instead of leaving the destructor.
    const StructureWriteScope withoutState(out_, "optional");
  }
  // Even a fresh outermost entry is not delivered after such a failure.
  out_.WriteUInt32("Root", 2);

  EXPECT_EQ(result_, nullptr);
  // Three scopes have ended but one record exists: the two outer ones report nothing more.
  ASSERT_EQ(trace.Records().size(), 1U);
  EXPECT_EQ(trace.Records()[0].level, 4);
  EXPECT_EQ(trace.Records()[0].error.GetCode(), 0xFA000BU);
  EXPECT_ERROR(0xFA0019, out_.EndStructure({}));
}

TEST_F(PorSerializer, KnowsItsInnermostStructure) {
  EXPECT_ERROR(0xFA0019, out_.GetCurrentInfo());
  EXPECT_EQ(out_.BeginStructure(EntryInfo("Root", 2)).GetCurrentInfo().version, 2U);
  EXPECT_EQ(out_.BeginStructure("list").GetCurrentInfo().name, "list");
  EXPECT_EQ(out_.EndStructure({}).GetCurrentInfo().name, "Root");
}

TEST_F(PorSerializer, ProducesNoBytes) {
  // Starts non-empty so that the check shows GetData clearing it.
  Blob data = {1};
  out_.WriteUInt32("Root", 1).GetData(data);
  EXPECT_TRUE(data.empty());
  EXPECT_EQ(out_.GetBuffer().size, 0U);
}

TEST_F(PorSerializer, OnlyAnArmedRestorerPutsTheContextBack) {
  int first = 0;
  int second = 0;
  {
    // Not armed, so its end leaves &first in place. The second restorer therefore finds &first and
    // puts it back over &second.
    const ::Serialization::WriterStateRestorer restorer(out_);
    out_.SetContext(&first);
  }
  {
    ::Serialization::WriterStateRestorer restorer(out_);
    restorer.Arm();
    out_.SetContext(&second);
  }
  EXPECT_EQ(out_.GetContext(), &first);
}

TEST_F(PorSerializer, NeedsAFactoryOnlyToWrite) {
  // A null factory is accepted here; the first write reports it.
  const auto serializer = CreatePORSerializer(nullptr, result_);
  EXPECT_ERROR(0xFA0001, serializer->WriteBool("Root", true));
}

TEST_F(PorSerializer, TakesWholeUnits) {
  EXPECT_NE(out_.Cast("PN3Por13Serialization18PorAwareSerializerE"), nullptr);

  ::Serialization::Serialize(out_.BeginStructure(EntryInfo("Root", 1)), MakeUnit("{A: 1}<T>"));
  // The unit keeps its own traits, and the entry's version is added behind them.
  EXPECT_UNIT(Finish(), "{A: 1}<T, Version: 1u64>");

  ::Serialization::Serialize(out_, nullptr);
  EXPECT_UNIT(*result_, "nil<IsEmpty>");
}

TEST_F(PorSerializer, AnotherSerializerGetsAUnitAsItsWalkRoute) {
  // Answering no cast is all that makes a serializer one that does not know units.
  class Unaware final : public NullSerializer {
   public:
    explicit Unaware(Serializer& target) : target_(target) {}

    // Both calls go on to out_, so what the walk writes lands in the Root opened there.
    Serializer& WriteBool(const EntryInfo& info, bool value) override { return target_.WriteBool(info, value); }
    Serializer& WriteBlob(const EntryInfo& info, const Blob& value) override { return target_.WriteBlob(info, value); }

   private:
    Serializer& target_;
  } unaware(out_);

  out_.BeginStructure("Root");
  ::Serialization::Serialize(unaware, MakeUnit("true").get());
  EXPECT_UNIT(Finish(), "{is_empty: false, value: blob(55010145)}");

  out_.BeginStructure("Root");
  ::Serialization::Serialize(unaware, nullptr);
  // For a null unit the flag is written alone, without a value.
  EXPECT_UNIT(Finish(), "{is_empty: true}");
}

TEST(EntryInfo, IsEqualByNameAndMetaInformation) {
  // Gives the trait name an address other than the literal's, so equality has to compare text and
  // not pointers.
  const std::string sameText = "Is";
  const EntryInfo info("A", 1, Meta({{"Is", "StringValue", "T"}}));
  EntryInfo flagged("A", 2, Meta({{sameText.c_str(), "StringValue", "T"}}));
  // Version and flag both differ, and the entries are still equal.
  flagged.flag = 1;

  EXPECT_TRUE(info == flagged);
  EXPECT_FALSE(info == EntryInfo("B", 1, info.classMeta));
  EXPECT_FALSE(info == EntryInfo("A", 1, Meta({{"Is", "StringValue", "U"}})));
  // An empty list of property information is not the same as none.
  EXPECT_FALSE(info == EntryInfo("A", 1, info.classMeta, Meta({})));
}

}  // namespace
}  // namespace Por::Serialization
