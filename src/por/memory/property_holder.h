#pragma once

#include "por/model/construction.h"

namespace Por {

class PropertyHolder final : public Construction::Property {
 public:
  // A null value throws Errors::NullUnit.
  PropertyHolder(NameKey name, UnitPtr value);

  const NameKey& GetName() const override { return name_; }
  const View::Unit& GetValue() const override { return *value_; }
  Construction::Unit& GetValue() override { return *value_; }

 private:
  NameKey name_;
  UnitPtr value_;
};

}  // namespace Por
