#include "file_provider/attribute_builder_factory.h"

#include <utility>

#include "items/item_key_unit.h"
#include "por/access/properties.h"
#include "por/model/basic_operations.h"
#include "por/model/unit.h"

namespace QelFileItemProvider {
namespace {

class MachineIDAttributeBuilder final : public Vorel::Qel::ItemAttributeBuilder {
 public:
  MachineIDAttributeBuilder(Por::Construction::UnitFactory& factory, Vorel::Zat::ItemKey machine)
      : factory_(factory), machine_(std::move(machine)) {}

  void AddAttributes(Por::Construction::Unit& attributes) const override {
    Por::Util::AddProperty(attributes, "MachineID", Vorel::Zat::MakeItemKeyUnit(machine_, factory_), factory_);
  }

 private:
  Por::Construction::UnitFactory& factory_;
  const Vorel::Zat::ItemKey machine_;
};

}  // namespace

std::shared_ptr<const Vorel::Qel::ItemAttributeBuilder> CommonItemAttributeBuilderFactory::Create(
    const Runtime::ServiceHolder& services, const Vorel::Zat::ItemKey& machine) const {
  auto builder = std::make_shared<Vorel::Qel::CompositeItemAttributeBuilder>();
  builder->Add(
      std::make_shared<MachineIDAttributeBuilder>(Por::RequireUnitFactory(services.GetUnitFactory()), machine));
  return builder;
}

}  // namespace QelFileItemProvider
