#pragma once

#include <functional>
#include <string>
#include <utility>

#include "por/model/unit.h"
#include "por/serialize/deserializer.h"
#include "por/serialize/por_deserializer.h"
#include "por/serialize/serializer.h"
#include "por/serialize/structure_names.h"
#include "por/serialize/structure_scope.h"
#include "records/serialization/class_meta_info.h"

// Values to units and back. A type takes part through overloads of Serialize and Deserialize in namespace
// Serialization: with a name they handle the value as one entry, without one the members of the open structure.
namespace Serialization {

// UTF-8 text, up to its first NUL.
void Serialize(Serializer& serializer, const char* name, const std::string& text);
void Deserialize(Deserializer& deserializer, const char* name, std::string& text);

template <DescribedClass Structure>
void Serialize(Serializer& serializer, const char* name, const Structure& structure) {
  const StructureWriteScope scope(serializer,
                                  EntryInfo(name, ClassDescription<Structure>::Version, GetClassMetaInfo<Structure>()));
  Serialize(serializer, structure);
}

template <DescribedClass Structure>
void Deserialize(Deserializer& deserializer, const char* name, Structure& structure) {
  const StructureReadScope scope(deserializer, name);
  Deserialize(deserializer, structure);
}

}  // namespace Serialization

namespace Por::Serialization {

// The unit of the outermost entry that `write` writes. Never null: throws Errors::NullUnit when none was completed,
// which is how a failure to end a structure shows.
UnitPtr SerializeWith(Construction::UnitFactory* factory,
                      const std::function<void(::Serialization::Serializer&)>& write);

// Makes `value` the value of a property. It inherits the traits of the old value, except those that told of that one's
// absence or identity. After a failure the composite is as it was.
void ReplacePropertyValue(Construction::Unit& composite, const NameKey& name, UnitPtr value,
                          Construction::UnitFactory& factory);

// Never null.
template <typename Value>
UnitPtr SerializeToUnit(const Value& value, Construction::UnitFactory* factory) {
  return SerializeWith(factory, [&value](::Serialization::Serializer& serializer) {
    Serialize(serializer, ::Serialization::Names::Root, value);
  });
}

template <typename Value>
void SerializeToProperty(const Value& value, Construction::Unit& composite, const NameKey& name,
                         Construction::UnitFactory* factory) {
  UnitPtr unit = SerializeToUnit(value, factory);
  ReplacePropertyValue(composite, name, std::move(unit), *factory);
}

// Throws as the unit deserializer does, and `value` may then be partly read.
template <typename Value>
void DeserializeFromUnit(const View::Unit& unit, Value& value, Construction::UnitFactory* factory) {
  Deserialize(*CreatePORDeserializer(unit, /*defaultSubjectVersion=*/0, factory), ::Serialization::Names::Root, value);
}

}  // namespace Por::Serialization
