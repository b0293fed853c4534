#include "por/access/properties.h"

#include <utility>

#include "por/model/errors.h"
#include "por/model/visit.h"
#include "tests/support/errors.h"
#include "tests/support/units.h"

namespace Por::Util {
namespace {

using namespace Testing;

TEST(PropertiesByName, AreFoundInEveryLayer) {
  const UnitPtr unit = MakeUnit("{a: 1<T>, b: 2}");
  const View::Unit& view = *unit;
  const View::CompositeValue& composite = ExpectValue<ValueTypeIndex::Composite>(view);

  EXPECT_UNIT(GetProperty(*unit, "b").GetValue(), "2");
  EXPECT_EQ(&GetProperty(view, "b"), FindProperty(*unit, "b"));
  EXPECT_EQ(&GetProperty(composite, "b"), FindProperty(*unit, "b"));
  EXPECT_TRUE(HasProperty(view, "a"));
  EXPECT_FALSE(HasProperty(view, "c"));
  EXPECT_TRUE(HasProperty(composite, "a"));
  EXPECT_FALSE(HasProperty(composite, "c"));
  EXPECT_TRUE(PropertyHasTrait(composite, "a", "T"));
  EXPECT_FALSE(PropertyHasTrait(composite, "b", "T"));
  EXPECT_ERROR(0xFA000D, PropertyHasTrait(composite, "c", "T"));
}

TEST(PropertiesByName, GettingAMissingOneNamesIt) {
  const UnitPtr unit = MakeUnit("{}");
  const Common::Error error = ErrorThrownBy([&] { GetProperty(*unit, "Size"); });

  EXPECT_EQ(error.GetCode(), 0xFA000DU);
  EXPECT_EQ(error.GetMessage(), u"The property 'Size' is not found.");
  EXPECT_EQ(error.GetNumberProperty("TraceLevel"), 1);
  EXPECT_THROW(GetProperty(std::as_const(*unit), "Size"), ModuleError);
}

TEST(PropertiesByName, AddingReplacesAndDeletingIgnoresAnAbsentName) {
  const UnitPtr unit = MakeUnit("{a: 1<T>, b: [2], c: 3}");

  AddProperty(*unit, "a", MakeUnit("'new'"), Factory());
  AddProperty(*unit, "b", *unit, Factory());
  DeleteProperty(*unit, "c");
  DeleteProperty(*unit, "absent");

  EXPECT_UNIT(*unit, "{a: 'new', b: {a: 'new', b: [2], c: 3}}");
}

TEST(PropertiesByName, NeedAComposite) {
  const UnitPtr array = MakeUnit("[]");

  EXPECT_ERROR(0xFA000A, FindProperty(*array, "a"));
  EXPECT_ERROR(0xFA000A, HasProperty(*array, "a"));
  EXPECT_ERROR(0xFA000A, AddProperty(*array, "a", MakeUnit("1"), Factory()));
  EXPECT_ERROR(0xFA000A, DeleteProperty(*array, "a"));
}

}  // namespace
}  // namespace Por::Util
