#pragma once

#include <cstddef>

#include "por/compare/unit_hash.h"
#include "por/model/construction.h"

namespace Por {

class TraitHolder final : public View::Trait, public Util::TraitWithHash {
 public:
  // A null value throws Errors::NullUnit.
  TraitHolder(NameKey name, UnitPtr value);

  const NameKey& GetName() const override { return name_; }
  const View::Unit& GetValue() const override { return *value_; }
  std::size_t GetHash() const noexcept override { return hash_; }

 private:
  NameKey name_;
  UnitPtr value_;
  std::size_t hash_ = 0;
};

}  // namespace Por
