#pragma once

#include <memory>

#include "por/model/fwd.h"
#include "por/serialize/deserializer.h"

namespace Por::Serialization {

// A deserializer that gives whole units. Ask a Deserializer for it with Common::CastTo.
class PorAwareDeserializer : public ::Serialization::Deserializer {
 public:
  // Replace `unit` by a deep copy, or by null where an absent unit was written. An empty name means the current unit.
  virtual void ReadUnit(const ::Serialization::EntryInfo& info, std::unique_ptr<View::Unit>& unit) = 0;
  virtual void ReadUnit(const ::Serialization::EntryInfo& info, std::unique_ptr<Modification::Unit>& unit) = 0;
  virtual void ReadUnit(const ::Serialization::EntryInfo& info, UnitPtr& unit) = 0;

  // The factory that makes those copies; null when the deserializer was given none.
  virtual Construction::UnitFactory* GetUnitFactory() = 0;
};

}  // namespace Por::Serialization
