#include "por/access/path_utils.h"

#include <memory>
#include <new>
#include <string>
#include <utility>

#include "common/text/utf.h"
#include "por/memory/in_memory_unit_factory.h"
#include "tests/support/errors.h"
#include "tests/support/units.h"

namespace Por::Util {
namespace {

using namespace Testing;
using Common::ConvertToUtf16;
using Root = std::shared_ptr<Construction::Unit>;

std::string ShowFound(const View::Unit* unit) {
  return unit != nullptr ? Show(*unit) : "none";
}

TEST(FindUnitAtPath, FollowsPropertiesIndexesAndTraits) {
  const UnitPtr root = MakeUnit(
      "{a: {t: 1, '^t': 2, '2': 3}<t: 4>, 'a..b': 5, 'a.b^c': 6, 'a..': {b: 7}, list: [8, 9, {x: 10}]}<t: {u: 11}>");
  const struct {
    const char* path;
    const char* readOnly;
    const char* modifiable;
  } cases[] = {
      {".a.t", "1", "1"},
      {"a.t", "1", "1"},
      {".a.t.", "1", "1"},
      {".a^t", "4", "1"},
      {".a.^t", "2", "2"},
      {"^t.u", "11", "none"},
      {".a.2", "3", "3"},
      {".a..b", "5", "5"},
      {".a&d;b&r;c", "6", "6"},
      {".a...b", "7", "7"},
      {".list.1", "9", "9"},
      {".list. 0x2 .x", "10", "10"},
      {".list.x", "none", "none"},
      {".list.-1", "none", "none"},
      {".a.t.deeper", "none", "none"},
      {".absent^t", "none", "none"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(ShowFound(FindUnitAtPath(ConvertToUtf16(row.path), std::as_const(*root))), row.readOnly) << row.path;
    EXPECT_EQ(ShowFound(FindUnitAtPath(ConvertToUtf16(row.path), *root)), row.modifiable) << row.path;
  }
  EXPECT_EQ(FindUnitAtPath(u"", *root), root.get());
  EXPECT_EQ(FindUnitAtPath(u".", *root), root.get());
}

TEST(FindUnitAtPath, ThrowsForABadIndexOrTrait) {
  const std::shared_ptr<const View::Unit> root = MakeUnit("[1]<Is: 1, Is: 2>");

  EXPECT_TRUE(ExistsAtPath(u".0", root));
  EXPECT_FALSE(ExistsAtPath(u".x", root));
  EXPECT_FALSE(ExistsAtPath(u"", nullptr));
  EXPECT_ERROR(0xFA000F, ExistsAtPath(u".1", root));
  EXPECT_ERROR(0xFA000F, ExistsAtPath(u".4294967296", root));
  EXPECT_ERROR(0xFA001C, ExistsAtPath(u"^Is", root));
  EXPECT_ERROR(0xFA001D, ExistsAtPath(u"^Other", root));
  EXPECT_ERROR(0xFA001B, CheckBranchValidity(nullptr, u".x"));
}

TEST(RemoveUnitAtPath, RemovesOnlyThePropertyThatThePathNames) {
  const UnitPtr root = MakeUnit("{a: {b: 1, c: 2, '^c': 3}, list: [{x: 4}]}");

  for (const char16_t* path : {u".a.b", u".list.0.x", u"", u".", u".absent.b", u".a.^c"}) {
    RemoveUnitAtPath(*root, path);
  }
  EXPECT_ERROR(0xFA000A, RemoveUnitAtPath(*root, u".list.0"));

  EXPECT_UNIT(*root, "{a: {c: 2, '^c': 3}, list: [{}]}");
}

TEST(WalkPath, SplitsAtDotsAlone) {
  struct Recorder : PathWalker {
    void OnProperty(const NameKey& name) override { seen += std::string("(") + name.GetName() + ')'; }
    void OnEmptyPath() override { seen += "empty"; }

    std::string seen;
  } recorder;

  WalkPath(u".a^t..b&d;c", recorder);
  WalkPath(u"", recorder);

  EXPECT_EQ(recorder.seen, "(a^t)()(b.c)empty");
}

TEST(PutUnitInLocation, CreatesTheCompositesOnTheWayAndReplaces) {
  const Root root = PutUnitInLocation(nullptr, *MakeUnit("1<T>"), u".a.b.c", Factory());
  EXPECT_UNIT(*root, "{a: {b: {c: 1<T>}}}");

  EXPECT_EQ(PutUnitInLocation(root, *MakeUnit("2"), u".a..x.b.y", Factory()), root);
  EXPECT_UNIT(*root, "{a: {b: {c: 1<T>}, x: {b: {y: 2}}}}");

  // The new unit lies inside the one that it replaces.
  EXPECT_EQ(PutUnitInLocation(root, *FindUnitAtPath(u".a.b", *root), u".a", Factory()), root);
  EXPECT_UNIT(*root, "{a: {c: 1<T>}}");

  EXPECT_UNIT(*PutUnitInLocation(root, *MakeUnit("3"), u"", Factory()), "3");
  EXPECT_UNIT(*root, "{a: {c: 1<T>}}");
}

TEST(PutUnitInLocation, ARefusedPathChangesNothing) {
  constexpr char Tree[] = "{x: 1, list: [{y: 2}]}";
  const struct {
    const char* path;
    Common::ErrorCode code;
    const char* function;
  } cases[] = {
      {"x", 0xFA0001, "WalkPath"},
      {".", 0xFA0001, "WalkPath"},
      {".x.", 0xFA0001, "AdvanceAndUnescape"},
      {".new.deep.er.", 0xFA0001, "AdvanceAndUnescape"},
      {".x.y", 0xFA0001, "OnProperty"},
      {".list.0.y", 0xFA0001, "OnProperty"},
      {".list.0", 0xFA000A, "MakeTypeMismatchError"},
      {".list.1", 0xFA000F, "CheckOutOfRange"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.path);
    const Root root = MakeUnit(Tree);
    const Common::Error error =
        ErrorThrownBy([&] { return PutUnitInLocation(root, *MakeUnit("9"), ConvertToUtf16(row.path), Factory()); });
    EXPECT_EQ(error.GetCode(), row.code);
    EXPECT_STREQ(error.GetLocation().function, row.function);
    EXPECT_UNIT(*root, Tree);
  }
}

TEST(PutUnitInLocation, NamesTheUnitThatIsInTheWay) {
  const Common::Error error =
      ErrorThrownBy([] { return PutUnitInLocation(MakeUnit("{a: 1}"), *MakeUnit("2"), u".a.b", Factory()); });

  EXPECT_EQ(error.GetMessage(), u"The unit cannot be placed. Path .a.b contains non composite unit 'a'");
}

TEST(PutUnitInLocation, AFailingFactoryChangesNothing) {
  struct ScarceFactory : Construction::InMemoryUnitFactory {
    PropertyPtr CreateProperty(const NameKey& name, UnitPtr value) override {
      if (propertiesLeft-- == 0) {
        throw std::bad_alloc();
      }
      return InMemoryUnitFactory::CreateProperty(name, std::move(value));
    }

    int propertiesLeft = 0;
  } factory;
  const Root root = MakeUnit("{a: {old: 1}}");
  const struct {
    const char16_t* path;
    int propertiesNeeded;
  } cases[] = {{u".a.old", 2}, {u".a.b.c.d", 4}};

  for (const auto& row : cases) {
    for (int allowed = 0; allowed < row.propertiesNeeded; ++allowed) {
      factory.propertiesLeft = allowed;
      EXPECT_THROW(static_cast<void>(PutUnitInLocation(root, *MakeUnit("{p: 2}"), row.path, factory)), std::bad_alloc);
      EXPECT_UNIT(*root, "{a: {old: 1}}");
    }
  }
}

}  // namespace
}  // namespace Por::Util
