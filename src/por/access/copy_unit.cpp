/*
 * Copies unit trees by recursion: CopyUnit copies the value and then the traits, and CopyUnitValue
 * picks the copier for the kind of value. The array and composite copiers call CopyUnit for their
 * children, which is how nested units keep their traits while CopyUnitValue leaves out those of
 * the top one.
 */
#include "por/access/copy_unit.h"

#include "por/access/traits.h"
#include "por/model/unit.h"
#include "por/model/visit.h"

namespace Por::Util {

UnitPtr CopyUnit(const View::Unit& source, Construction::UnitFactory& factory) {
  UnitPtr copy = CopyUnitValue(source, factory);
  // Comes second because the traits are attached to a unit that must already exist.
  CopyTraits(source, *copy, factory);
  return copy;
}

UnitPtr CopyUnitValue(const View::Unit& source, Construction::UnitFactory& factory) {
  using namespace UnitValueCopier;
  return Visit(source, Overloaded{
                           [&](const View::NilValue&) { return CopyNil(factory); },
                           [&](const PlainValue auto& value) { return factory.Create(value.GetValue()); },
                           [&](const View::ArrayValue& array) { return CopyArray(array, factory); },
                           [&](const View::CompositeValue& composite) { return CopyComposite(composite, factory); },
                       });
}

namespace UnitValueCopier {

UnitPtr CopyNil(Construction::UnitFactory& factory) {
  return factory.CreateNil();
}

UnitPtr CopyArray(const View::ArrayValue& source, Construction::UnitFactory& factory) {
  UnitPtr copy = factory.CreateArray();
  // Refers into the unit that `copy` owns, so the elements are added in place.
  Construction::ArrayValue& elements = ExpectValue<ValueTypeIndex::Array>(*copy);
  ForEach(source, [&](const View::Unit& element) { elements.PushBack(CopyUnit(element, factory)); });
  return copy;
}

UnitPtr CopyComposite(const View::CompositeValue& source, Construction::UnitFactory& factory) {
  UnitPtr copy = factory.CreateComposite();
  Construction::CompositeValue& properties = ExpectValue<ValueTypeIndex::Composite>(*copy);
  ForEach(source, [&](const View::Property& property) {
    // The child is copied completely before its property is created and joins the composite.
    properties.Set(factory.CreateProperty(property.GetName(), CopyUnit(property.GetValue(), factory)));
  });
  return copy;
}

}  // namespace UnitValueCopier
}  // namespace Por::Util
