#pragma once

#include "por/model/fwd.h"
#include "por/serialize/serializer.h"

namespace Por::Serialization {

// A serializer that takes whole units. Ask a Serializer for it with Common::CastTo.
class PorAwareSerializer : public ::Serialization::Serializer {
 public:
  // Writes a copy of `unit` as one value. Null is written as an absent unit.
  virtual Serializer& WriteUnit(const ::Serialization::EntryInfo& info, const View::Unit* unit) = 0;
};

}  // namespace Por::Serialization
