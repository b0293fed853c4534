/*
 * Checks BaseObject, a handle on a unit in a tree together with the factory, error handler and
 * default value it works with. Copying the handle shares the unit, cloning it or building from a
 * plain reference makes a separate one, and a handle on a part keeps the whole tree alive. An
 * unassigned object throws 0xFA0001 from its accessors, but still has an error handler.
 */
#include "por/object/plain_object.h"

#include <memory>

#include "por/access/properties.h"
#include "tests/support/errors.h"
#include "tests/support/units.h"

namespace Por {
namespace {

using namespace Testing;

BaseObject MakeObject(const char* text) {
  return BaseObject(BaseObjectData(MakeUnit(text), &Factory()));
}

TEST(BaseObject, HasNothingButAHandlerUntilItIsAssigned) {
  BaseObject object;
  // Touching the branch of an empty object throws, and the error names the accessor that was
  // called.
  const Common::Error error = ErrorThrownBy([&] { object.Branch(); });

  EXPECT_FALSE(object.HasBranch());
  EXPECT_EQ(error.GetCode(), 0xFA0001U);
  EXPECT_STREQ(error.GetLocation().function, "Branch");
  EXPECT_EQ(error.GetNumberProperty("TraceLevel"), 1);
  EXPECT_STREQ(ErrorThrownBy([&] { object.Factory(); }).GetLocation().function, "Factory");
  EXPECT_ERROR(0xFA0001, object.GetSharedBranch());
  EXPECT_ERROR(0xFA0001, object.CloneBranch());
  EXPECT_ERROR(0xFA0001, object.DefaultValue());
  EXPECT_EQ(&object.Handler(), &GetThrowingErrorHandler());

  BaseObject other = MakeObject("{a: 1}");
  other.SetDefaultValueCallback([]() -> const View::Unit* {
    // Static because the callback hands out a bare pointer, which must stay valid after it
    // returns.
    static const UnitPtr unit = MakeUnit("{a: 0}");
    return unit.get();
  });
  // Assignment takes over the shared unit and the default value callback as well, as the two
  // checks below show.
  object = other;
  EXPECT_EQ(&object.Branch(), &other.Branch());
  EXPECT_UNIT(*object.DefaultValue(), "{a: 0}");
}

TEST(BaseObject, CopiesShareTheUnitAndClonesDoNot) {
  const BaseObject object = MakeObject("{a: 1}<Is: 'X'>");
  const UnitPtr clone = object.CloneBranch();
  // Built from a reference rather than from the owner, so the unit is copied through the factory.
  const BaseObject overCopy(BaseObjectData(object.Branch(), &Factory()));

  // Deletes through a temporary copy of the handle; the change shows in object because both refer
  // to one unit.
  Util::DeleteProperty(BaseObject(object).Branch(), "a");

  EXPECT_UNIT(object.Branch(), "{}<Is: 'X'>");
  EXPECT_UNIT(*clone, "{a: 1}<Is: 'X'>");
  EXPECT_UNIT(overCopy.Branch(), "{a: 1}<Is: 'X'>");
}

TEST(BaseObject, ASharedBranchKeepsTheWholeTreeAlive) {
  std::shared_ptr<Construction::Unit> branch;
  std::weak_ptr<Construction::Unit> root;
  {
    const BaseObject whole = MakeObject("{Part: {a: 1}}");
    // The part refers to a unit inside the tree and holds the root as its owner.
    const BaseObject part(
        BaseObjectData(whole.Root(), &Util::GetProperty(whole.Branch(), "Part").GetValue(), &Factory()));
    EXPECT_UNIT(*part.CloneBranch(), "{a: 1}");
    branch = part.GetSharedBranch();
    // A weak pointer does not keep the tree alive, so it can tell when the last owner is gone.
    root = whole.Root();
  }

  ASSERT_FALSE(root.expired());
  EXPECT_UNIT(*branch, "{a: 1}");
  // The shared branch was the last owner; letting it go frees the root too.
  branch.reset();
  EXPECT_TRUE(root.expired());
}

TEST(BaseObject, ReportsAMissingFactoryWhereItIsNeeded) {
  // Taking over a unit needs no factory, so null passes here. Only copying needs one: cloning, or
  // building from a reference.
  const BaseObject object(BaseObjectData(MakeUnit("{}"), nullptr));

  EXPECT_EQ(ErrorThrownBy([&] { return object.CloneBranch(); }).GetMessage(), u"Unit factory is not defined");
  EXPECT_EQ(ErrorThrownBy([&] { return BaseObjectData(object.Branch(), nullptr); }).GetMessage(),
            u"Unit factory is not defined");
}

TEST(BaseObject, APropertyIsSetOnceItsNilTraitsAreCleared) {
  // Nil appears twice, once with a value, and both must go while PrimaryKey stays.
  const BaseObject object = MakeObject("{a: 0<Nil, Nil: 1, PrimaryKey>}");
  const ConstDataAccessor branch(&object.Branch());
  EXPECT_FALSE(BaseObject::IsValueSet(branch["a"]));

  Util::ClearNilTrait(object.Branch(), "a");
  // An absent property is ignored, but a unit that is no composite is an error.
  Util::ClearNilTrait(object.Branch(), "absent");

  EXPECT_TRUE(BaseObject::IsValueSet(branch["a"]));
  EXPECT_FALSE(BaseObject::IsValueSet(branch["absent"]));
  EXPECT_UNIT(object.Branch(), "{a: 0<PrimaryKey>}");
  EXPECT_ERROR(0xFA000A, Util::ClearNilTrait(*MakeUnit("[]"), "a"));
}

TEST(BaseObject, ANullHandlerThrowsEveryReport) {
  BaseObjectData data;
  // Handler() answers a null pointer with a handler that throws, so callers can report without
  // checking.
  data.handler = nullptr;
  const ErrorHandler& handler = BaseObject(data).Handler();
  const Common::Error cause(0x10, QUARRIN_HERE);

  EXPECT_ERROR(0xFA000D, handler.PropertyNotFound("ID"));
  EXPECT_ERROR(0xFA000A, handler.PropertyTypeMismatch("ID", ValueTypeIndex::Guid, ValueTypeIndex::String));
  // The reported cause stays reachable below the new error, hence two codes.
  EXPECT_EQ(CodesOf(ErrorThrownBy([&] { handler.PropertyProcessingError("ID", cause); })), (Codes{0xFA0001, 0x10}));
}

TEST(BaseObject, ABadCastNamesBothClasses) {
  const Common::Error error = MakeBadCastError("Option", "Filter");

  EXPECT_EQ(error.GetCode(), 0xFA0018U);
  EXPECT_EQ(error.GetMessage(), u"A record of the class 'Option' cannot be used as one of the class 'Filter'.");
}

}  // namespace
}  // namespace Por
