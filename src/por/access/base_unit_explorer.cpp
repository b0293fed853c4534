/*
 * Turns the visit of an array or composite into calls of Process on the units one level down,
 * numbering array elements from zero.
 */
#include "por/access/base_unit_explorer.h"

namespace Por::Construction {

bool BaseUnitExplorer::Process(Property& property) {
  Process(property.GetValue());
  // The answer for the value is dropped here, because true would end the walk over the composite.
  return false;
}

void BaseUnitExplorer::Visit(ArrayValue& array) {
  std::uint32_t index = 0;
  ForEach(array, [&](Unit& element) { return ProcessElement(index++, element); });
}

void BaseUnitExplorer::Visit(CompositeValue& composite) {
  composite.ForEach(*this);
}

bool BaseUnitExplorer::ProcessElement(std::uint32_t /*index*/, Unit& element) {
  return Process(element);
}

}  // namespace Por::Construction
