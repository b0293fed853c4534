#include "records/serialization/unit_conversion.h"

#include "por/access/properties.h"
#include "por/access/trait_views.h"
#include "por/access/traits.h"
#include "por/model/null_unit.h"
#include "por/serialize/layout.h"
#include "por/serialize/por_serializer.h"

namespace Serialization {

void Serialize(Serializer& serializer, const char* name, const std::string& text) {
  serializer.WriteText(name, text.c_str());
}

void Deserialize(Deserializer& deserializer, const char* name, std::string& text) {
  deserializer.ReadText(name, text);
}

}  // namespace Serialization

namespace Por::Serialization {

UnitPtr SerializeWith(Construction::UnitFactory* factory,
                      const std::function<void(::Serialization::Serializer&)>& write) {
  UnitPtr result;
  write(*CreatePORSerializer(factory, result));
  if (result == nullptr) {
    ThrowNullUnit(QUARRIN_HERE);
  }
  return result;
}

void ReplacePropertyValue(Construction::Unit& composite, const NameKey& name, UnitPtr value,
                          Construction::UnitFactory& factory) {
  if (Construction::Property* const old = Util::FindProperty(composite, name)) {
    const View::ExcludeTraitUnit withoutAbsence(old->GetValue(), LayoutTraits::IsEmpty);
    const View::ExcludeTraitUnit inherited(withoutAbsence, ::Serialization::Names::PtrMark);
    Util::CopyChangedTraits(inherited, *value, factory);
  }
  Util::AddProperty(composite, name, std::move(value), factory);
}

}  // namespace Por::Serialization
