#include "items/item_attribute_builder.h"

#include "items/item_properties.h"
#include "tests/support/units.h"

namespace Vorel::Qel {
namespace {

struct ProxiableBuilder final : ItemAttributeBuilder {
  explicit ProxiableBuilder(bool proxiable) : value(proxiable) {}

  void AddAttributes(Por::Construction::Unit& attributes) const override {
    Zat::SetProxiableProperty(attributes, value, Testing::Factory());
  }

  const bool value;
};

TEST(CompositeItemAttributeBuilder, AppliesItsBuildersInOrderAndIgnoresNull) {
  CompositeItemAttributeBuilder builder;
  builder.Add(std::make_shared<ProxiableBuilder>(false));
  builder.Add(nullptr);
  builder.Add(std::make_shared<ProxiableBuilder>(true));
  const Por::UnitPtr attributes = Testing::MakeUnit("{Size: 1}");
  builder.AddAttributes(*attributes);
  EXPECT_UNIT(*attributes, "{Size: 1, Proxiable: true}");
}

}  // namespace
}  // namespace Vorel::Qel
