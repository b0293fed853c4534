/*
 * Exercises reading through a handle that holds a root unit and a path into it. Indexing with text
 * or a NameKey extends the path, and Get, GetShared, Copy and GetAs then resolve it against the
 * root. The tests separate two kinds of absence, no root at all and a root without the unit,
 * because the calls answer them differently.
 */
#include "por/handle/const_unit.h"

#include <cstdint>
#include <memory>

#include "tests/support/errors.h"
#include "tests/support/units.h"

namespace Por {
namespace {

using namespace Testing;

TEST(ConstUnit, WithoutARootHasNothing) {
  for (const ConstUnit& handle : {ConstUnit(UnitPtr()), ConstUnit(&Factory())}) {
    EXPECT_FALSE(handle);
    EXPECT_FALSE(handle.Has("a"));
    EXPECT_EQ(handle.GetShared(), nullptr);
    EXPECT_EQ(handle.Copy(), nullptr);
    EXPECT_ERROR(0xFA0001, handle.Get());
  }
}

TEST(ConstUnit, TakesATextAsANameOrAsAPath) {
  const ConstUnit root(MakeUnit("{'a.b': 1, '.c': 2, a: {b: 3}<T: 4>, list: [5]}"));

  EXPECT_UNIT(root["a.b"].Get(), "1");
  EXPECT_UNIT(root[NameKey(".c")].Get(), "2");
  EXPECT_UNIT(root[".a.b"].Get(), "3");
  EXPECT_UNIT(root["a"]["^T"].Get(), "4");
  EXPECT_UNIT(root["list"]["0"].Get(), "5");
  EXPECT_UNIT(ConstUnit(root["list"], u".a.b", nullptr).Get(), "3");
  EXPECT_TRUE(root["a"].Has("^T"));
  // Text with a leading dot is a path, so this asks for a property 'c', which the root lacks. The
  // property named '.c' is reached through NameKey, as above.
  EXPECT_FALSE(root.Has(".c"));
  EXPECT_ERROR(0xFA001D, root.Has("^T"));
  // The list has one element, so index 1 is out of range, and Exists throws instead of returning
  // false.
  EXPECT_ERROR(0xFA000F, root[".list.1"].Exists());
}

TEST(ConstUnit, AMissingUnitIsReportedWithItsPath) {
  const ConstUnit missing = ConstUnit(MakeUnit("{a: {}}"))["a"]["Name"];

  EXPECT_FALSE(missing.Exists());
  EXPECT_EQ(missing.GetShared(), nullptr);
  EXPECT_EQ(ErrorThrownBy([&] { missing.Get(); }).GetMessage(), u"The property at the path '.a.Name' does not exist.");
  // Copy throws for a missing unit below a root, whereas a handle without a root gives null.
  EXPECT_ERROR(0xFA0001, missing.Copy());
}

TEST(ConstUnit, ASharedUnitKeepsTheRootAliveAndACopyDoesNot) {
  std::shared_ptr<const View::Unit> root = MakeUnit("{a: [1]<T>}");
  const std::weak_ptr<const View::Unit> watcher = root;
  // The temporary handles die with their statements, so after root.reset() this pointer alone can
  // keep the root alive.
  std::shared_ptr<const View::Unit> shared = ConstUnit(root)["a"].GetShared();
  const UnitPtr copy = ConstUnit(root)["a"].Copy();

  root.reset();
  ASSERT_FALSE(watcher.expired());
  EXPECT_UNIT(*shared, "[1]<T>");
  shared.reset();
  EXPECT_TRUE(watcher.expired());
  EXPECT_UNIT(*copy, "[1]<T>");
}

TEST(ConstUnit, AFailedTypedReadGivesItsReasonAsTheCause) {
  const ConstUnit root(MakeUnit("{State: 5, Name: 'x'}"));
  const Common::Error mismatch = ErrorThrownBy([&] { return root["Name"].GetAs<std::uint32_t>(); });

  EXPECT_EQ(root["State"].GetAs<std::uint32_t>(), 5U);
  EXPECT_EQ(root["Name"].GetAs<Common::String>(), u"x");
  // The outer code reports the failed conversion. Its cause tells a wrong kind (0xFA000A) from a
  // missing unit (0xFA0001, below).
  EXPECT_EQ(CodesOf(mismatch), (Codes{0xFA0018, 0xFA000A}));
  EXPECT_EQ(mismatch.GetMessage(), u"Failed to convert unit at '.Name'");
  EXPECT_EQ(CodesOf(ErrorThrownBy([&] { return root["Size"].GetAs<bool>(); })), (Codes{0xFA0018, 0xFA0001}));
}

TEST(ConstUnit, ReadsWithoutAFactoryButCannotCopy) {
  const ScopedHostUnitFactory none(nullptr);
  const ConstUnit root(MakeUnit("{a: 1}"));

  EXPECT_UNIT(root["a"].Get(), "1");
  EXPECT_EQ(ErrorThrownBy([&] { return root["a"].Copy(); }).GetMessage(), u"Unit factory is not defined");
}

}  // namespace
}  // namespace Por
