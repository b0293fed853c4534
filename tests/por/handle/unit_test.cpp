/*
 * Exercises the writable handle and the trait accessor built on it. Handles copied or indexed from
 * one another share a root, so a write or a new root made through one is seen by its relatives,
 * while units taken with GetShared keep the old root alive. Assignment depends on position: below
 * the root it copies into the tree, and on a root handle it rebinds or resets. Failure cases also
 * check that the tree is left as it was.
 */
#include "por/handle/unit.h"

#include <memory>
#include <utility>

#include "por/access/properties.h"
#include "por/handle/trait_accessor.h"
#include "tests/support/errors.h"
#include "tests/support/units.h"

namespace Por {
namespace {

using namespace Testing;

TEST(UnitHandle, ARootMadeThroughAChildIsSeenByTheFamily) {
  const Unit root;
  // The copy is taken while there is no root, yet it must see the root that a child creates later.
  const ConstUnit reader = root;
  EXPECT_ERROR(0xFA0001, root.Get());
  EXPECT_EQ(root.GetShared(), nullptr);

  root[".a.b"].Set(MakeUnit("1"));
  // Without a leading dot 'x.y' is a single name, so this adds one property to 'a', not two
  // levels.
  root["a"]["x.y"].SetTyped(MakeUnit("2"));
  root[NameKey(".z")].Set(MakeUnit("3"));
  root["^t"].Set(MakeUnit("4"));
  Util::DeleteProperty(root["a"].Get(), "b");

  EXPECT_UNIT(reader.Get(), "{a: {'x.y': 2}, '.z': 3, '^t': 4}");
}

TEST(UnitHandle, ANewRootIsTakenAsItIsAndSharedUnitsKeepTheOld) {
  Unit root(MakeUnit("{a: 1}"));
  const Unit child = root["a"];
  const std::shared_ptr<Construction::Unit> old = child.GetShared();
  UnitPtr next = MakeUnit("{a: 2}");
  const Construction::Unit* const address = next.get();

  root.Set(std::move(next));

  // An owned unit becomes the root itself. Comparing addresses shows that no copy was made.
  EXPECT_EQ(&root.Get(), address);
  EXPECT_UNIT(child.Get(), "2");
  EXPECT_UNIT(*old, "1");

  // This replaces the root for the whole family but moves just this handle to '.b'. The child
  // keeps its path '.a' and so reads 3.
  root.SetRoot(MakeUnit("{a: 3, b: 4}"), u".b");
  EXPECT_UNIT(child.Get(), "3");
  EXPECT_UNIT(root.Get(), "4");
}

TEST(UnitHandle, NullEmptiesTheRootButIsRefusedBelowIt) {
  Unit root(MakeUnit("{a: 1}"));

  EXPECT_ERROR(0xFA000B, root["a"].Set(nullptr));
  EXPECT_UNIT(root.Get(), "{a: 1}");
  root.Set(nullptr);
  EXPECT_FALSE(root.Exists());
}

TEST(UnitHandle, AFailedSetLeavesNoRootBehind) {
  const Unit root;

  // The path ends in a dot and is refused. The handle must not be left with an empty root created
  // for the attempt.
  EXPECT_ERROR(0xFA0001, root[".a.b."].Set(MakeUnit("1")));
  EXPECT_FALSE(root.Exists());
}

TEST(UnitHandle, AssigningBelowTheRootCopiesOrRemoves) {
  const Unit root(MakeUnit("{a: {b: 1}, c: 2, d: 3}"));
  const Unit other(MakeUnit("[4]<T>"));

  root["c"] = other;
  // The source lies inside the unit being replaced, so its value has to outlive the old 'a'.
  root["a"] = root[".a.b"];
  // Assigning from a handle with no unit removes the target, and the next line does nothing
  // because its target is already absent.
  root["d"] = root["absent"];
  root["absent"] = Unit();

  EXPECT_UNIT(root.Get(), "{a: 1, c: [4]<T>}");
  EXPECT_NE(&root["c"].Get(), &other.Get());
}

TEST(UnitHandle, AssigningToARootHandleRebindsOrResets) {
  Unit handle(MakeUnit("1"));
  Unit formerCopy = handle;
  const Unit other(MakeUnit("{a: 2}"));

  // This moves the handle into the other tree, so the following Set changes that tree and leaves
  // the former copy at 1.
  handle = other["a"];
  handle.Set(MakeUnit("3"));
  EXPECT_UNIT(other.Get(), "{a: 3}");
  EXPECT_UNIT(formerCopy.Get(), "1");

  const Unit sibling = formerCopy;
  // A missing source does not rebind. It empties the root that is still shared, so the sibling
  // loses its unit too.
  formerCopy = other["absent"];
  EXPECT_FALSE(sibling.Exists());
}

TEST(UnitHandle, RemovingSparesTheRoot) {
  Unit root(MakeUnit("{a: 1, b: 2}"));

  root["a"].Remove();
  root["absent"].Remove();
  root.Remove();
  Unit()["a"].Remove();

  EXPECT_UNIT(root.Get(), "{b: 2}");
}

TEST(UnitHandle, NeedsAFactoryOnlyToBuild) {
  const ScopedHostUnitFactory none(nullptr);
  const Unit root(MakeUnit("{a: 1}"));

  EXPECT_EQ(ErrorThrownBy([] { return Unit(CompositeTag()); }).GetMessage(), u"Unit factory is not defined");
  EXPECT_ERROR(0xFA0001, root["a"].Set(MakeUnit("2")));
  EXPECT_ERROR(0xFA0001, TraitAccessor(root, "T") = "text");
  EXPECT_UNIT(root.Get(), "{a: 1}");
}

TEST(TraitAccessor, AddsFromEveryKindOfValueAndNeverReplaces) {
  const Unit root{CompositeTag()};
  const Unit other(MakeUnit("{a: 3<Note>}"));
  TraitAccessor trait(root, "T");

  trait = MakeUnit("1");
  // An equal trait is added once, so the two 1s leave a single T: 1.
  trait = *MakeUnit("1");
  trait = *MakeUnit("2");
  trait = other["a"];
  trait = other["absent"];
  trait = "é";
  // A null text is stored as an empty string, unlike the absent unit above, which adds nothing.
  trait = static_cast<const char*>(nullptr);

  EXPECT_UNIT(root.Get(), "{}<T: 1, T: 2, T: 3<Note>, T: '', T: 'é'>");
}

TEST(TraitAccessor, WritesWhereItsTraitsPartWasBound) {
  const Unit first(MakeUnit("{a: 1}"));
  const Unit second(MakeUnit("{b: 2}"));
  Unit::TraitsPart part(first["a"]);

  TraitAccessor(part, "T") = "x";
  // An accessor writes wherever the part points when it is used, so after this the trait goes to
  // the second tree.
  part.Rebind(second, u".b");
  TraitAccessor(part, "U") = "y";

  EXPECT_UNIT(first.Get(), "{a: 1<T: 'x'>}");
  EXPECT_UNIT(second.Get(), "{b: 2<U: 'y'>}");
}

TEST(TraitAccessor, TellsAMissingRootFromAMissingOwner) {
  Unit root;
  TraitAccessor trait(root["a"], "T");
  // Repeats the same assignment on each call, so one accessor can be tried before and after the
  // root is set.
  const auto failure = [&] { return ErrorThrownBy([&] { trait = "x"; }); };

  EXPECT_STREQ(failure().GetLocation().function, "EmptyUnitTraitAccess");
  root.Set(MakeUnit("{}"));
  EXPECT_EQ(failure().GetCode(), 0xFA0001U);
  EXPECT_EQ(failure().GetMessage(), u"The trait 'T' cannot be set: there is no unit at the path '.a'.");
}

}  // namespace
}  // namespace Por
