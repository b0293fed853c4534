#include "por/memory/in_memory_unit_factory.h"

#include <memory>
#include <type_traits>
#include <utility>

#include "common/error/error_blob.h"
#include "por/memory/array_value_holder.h"
#include "por/memory/composite_value_holder.h"
#include "por/memory/object.h"
#include "por/memory/property_holder.h"
#include "por/memory/trait_holder.h"
#include "por/memory/value_holders.h"

namespace Por {
namespace Construction {
namespace {

template <typename T>
UnitPtr Hold(const T& value) {
  using Holder = std::conditional_t<std::is_arithmetic_v<T>, ScalarValueHolder<T>, ComplexValueHolder<T>>;
  return std::make_unique<Object<Holder>>(value);
}

}  // namespace

UnitPtr InMemoryUnitFactory::CreateNil() {
  return std::make_unique<Object<NilValueHolder>>();
}

UnitPtr InMemoryUnitFactory::CreateBoolean(bool value) {
  return Hold(value);
}

UnitPtr InMemoryUnitFactory::CreateByte(std::uint8_t value) {
  return Hold(value);
}

UnitPtr InMemoryUnitFactory::CreateSByte(std::int8_t value) {
  return Hold(value);
}

UnitPtr InMemoryUnitFactory::CreateWord(std::uint16_t value) {
  return Hold(value);
}

UnitPtr InMemoryUnitFactory::CreateSWord(std::int16_t value) {
  return Hold(value);
}

UnitPtr InMemoryUnitFactory::CreateDWord(std::uint32_t value) {
  return Hold(value);
}

UnitPtr InMemoryUnitFactory::CreateSDWord(std::int32_t value) {
  return Hold(value);
}

UnitPtr InMemoryUnitFactory::CreateQWord(std::uint64_t value) {
  return Hold(value);
}

UnitPtr InMemoryUnitFactory::CreateSQWord(std::int64_t value) {
  return Hold(value);
}

UnitPtr InMemoryUnitFactory::CreateDouble(double value) {
  return Hold(value);
}

UnitPtr InMemoryUnitFactory::CreateBlob(const Blob& value) {
  return Hold(value);
}

UnitPtr InMemoryUnitFactory::CreateGuid(const Common::Guid& value) {
  return Hold(value);
}

UnitPtr InMemoryUnitFactory::CreateString(const Common::String& value) {
  return Hold(value);
}

UnitPtr InMemoryUnitFactory::CreateError(const Common::Error& value) {
  return Hold(value.IsSuccess() ? value : Common::DeserializeError(Common::SerializeError(value)));
}

UnitPtr InMemoryUnitFactory::CreateArray() {
  return std::make_unique<Object<ArrayValueHolder>>();
}

UnitPtr InMemoryUnitFactory::CreateComposite() {
  return std::make_unique<Object<CompositeValueHolder>>();
}

TraitPtr InMemoryUnitFactory::CreateTrait(const NameKey& name, UnitPtr value) {
  return std::make_unique<TraitHolder>(name, std::move(value));
}

PropertyPtr InMemoryUnitFactory::CreateProperty(const NameKey& name, UnitPtr value) {
  return std::make_unique<PropertyHolder>(name, std::move(value));
}

}  // namespace Construction

Construction::UnitFactory* GetInMemoryUnitFactory() {
  static Construction::InMemoryUnitFactory factory;
  return &factory;
}

}  // namespace Por
