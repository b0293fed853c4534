#pragma once

#include "por/model/construction.h"

namespace Por {

class TraitHolder final : public View::Trait {
 public:
  // A null value throws Errors::NullUnit.
  TraitHolder(NameKey name, UnitPtr value);

  const NameKey& GetName() const override { return name_; }
  const View::Unit& GetValue() const override { return *value_; }

 private:
  NameKey name_;
  UnitPtr value_;
};

}  // namespace Por
