#pragma once

#include <memory>

#include "por/model/fwd.h"
#include "por/serialize/serializer.h"

namespace Por::Serialization {

// Makes a PorAwareSerializer that builds units (layout.h) and empties `result`. Each outermost entry then replaces
// `result` when it is complete. The factory and `result` must outlive the serializer; a null factory throws
// Errors::Missing where it is first needed.
//
// An entry that breaks the layout throws Errors::SerializationFailed, or Errors::NullUnit where a required member is
// missing. Once ending a structure has failed, the others end in silence and `result` receives nothing more.
std::unique_ptr<::Serialization::Serializer> CreatePORSerializer(Construction::UnitFactory* factory, UnitPtr& result);

}  // namespace Por::Serialization
