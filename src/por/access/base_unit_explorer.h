#pragma once

#include <cstdint>

#include "por/model/visitors.h"

namespace Por::Construction {

// A visitor that hands the units directly below the visited one to Process(Unit&), which a derived class defines: the
// elements of an array until it answers true, and the values of a composite's properties whatever it answers.
class BaseUnitExplorer : public ItemProcessor<Unit>, public NullVisitor, public ItemProcessor<Property> {
 public:
  using NullVisitor::Visit;

  bool Process(Unit& unit) override = 0;
  bool Process(Property& property) override;
  void Visit(ArrayValue& array) override;
  void Visit(CompositeValue& composite) override;

  // For explorers that need an element's index. By default the same as Process(element).
  virtual bool ProcessElement(std::uint32_t index, Unit& element);
};

}  // namespace Por::Construction
