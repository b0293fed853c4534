#include "por/access/const_data_accessor.h"

#include <memory>

#include "por/access/map_element.h"
#include "por/model/errors.h"
#include "tests/support/errors.h"
#include "tests/support/units.h"

namespace Por {
namespace {

using namespace Testing;

TEST(MapElement, IsAPropertyOrTheValueOfTheFirstEntryWithTheKey) {
  const struct {
    const char* unit;
    NameKey name;
    const char* found;
  } cases[] = {
      {"{k: 1}", "k", "1"},
      {"{k: 1}", "x", "none"},
      {"'k'", "k", "none"},
      {"[{first: 'a', second: 1}, {first: 'b', second: 2}]", "b", "2"},
      {"[{first: 'a', second: 1}]", "c", "none"},
      {"[7, 'b', [], {second: 1}, {first: 'b', second: 2}]", "b", "2"},
      {"[{first: 'b', second: 1}, {first: 'b', second: 2}]", "b", "1"},
      {"[{first: 'b'}, {first: 'b', second: 2}]", "b", "none"},
      {"[{first: 'é', second: 1}]", "é", "1"},
      {"[{first: 5, second: 1}]", "5", "none"},
      {"[{second: 0}, {first: 5, second: 1}]", "", "1"},
  };
  for (const auto& row : cases) {
    const UnitPtr unit = MakeUnit(row.unit);
    const View::Unit* const found = Util::FindMapElement(unit.get(), row.name);
    EXPECT_EQ(found != nullptr ? Show(*found) : "none", row.found) << row.unit;
  }
}

TEST(ConstDataAccessor, RemembersTheFirstMissingName) {
  const UnitPtr unit = MakeUnit("{x: [{first: 'y', second: 5}]}");
  const ConstDataAccessor accessor(unit.get());

  EXPECT_UNIT(accessor["x"]["y"].GetUnit(), "5");
  EXPECT_FALSE(accessor["x"]["a"]["b"].IsValid());
  const Common::Error error = ErrorThrownBy([&] { accessor["x"]["a"]["b"].GetUnit(); });
  EXPECT_EQ(error.GetCode(), 0xFA0020U);
  EXPECT_EQ(error.GetMessage(), u"The element 'a' is not found. ");
  EXPECT_THROW(accessor["a"].EnsureUnitIsValid(), ModuleError);
}

TEST(ConstDataAccessor, ShowsItsOwnerWithoutSecrets) {
  const ConstDataAccessor missing =
      ConstDataAccessor(std::shared_ptr<const View::Unit>(MakeUnit("{Password: 'sesame', Size: 3}")))["Name"];

  EXPECT_EQ(ErrorThrownBy([&] { missing.EnsureUnitIsValid(); }).GetMessage(),
            u"The element 'Name' is not found. Unit: Root (Composite)\n"
            u"  Password (Common::String) = ***\n"
            u"  Size (j) = 3\n");
}

TEST(ConstDataAccessor, ComparesUnitsWithTheirTraits) {
  const UnitPtr unit = MakeUnit("{a: 1, b: 1, c: 1<T>}");
  const ConstDataAccessor accessor(unit.get());

  EXPECT_TRUE(accessor["a"] == accessor["b"]);
  EXPECT_FALSE(accessor["a"] == accessor["c"]);
  EXPECT_FALSE(accessor["a"] == accessor["x"]);
  EXPECT_FALSE(accessor["x"] == accessor["a"]);
  EXPECT_TRUE(accessor["x"] == accessor["y"]);
}

}  // namespace
}  // namespace Por
