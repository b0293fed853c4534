#pragma once

#include <cstdint>
#include <memory>

#include "por/model/fwd.h"
#include "por/serialize/deserializer.h"

namespace Por::Serialization {

// Makes a PorAwareDeserializer over `root` (layout.h). The outermost structure, or a value read while none is open, is
// the root under any name. The root and the factory must outlive the deserializer; a null factory throws
// Errors::Missing where a unit is copied.
//
// A tree that lacks the shape asked for throws Errors::DeserializationFailed, a value of another kind
// Errors::TypeMismatch. Reading can go on after either.
std::unique_ptr<::Serialization::Deserializer> CreatePORDeserializer(const View::Unit& root,
                                                                     std::uint64_t defaultSubjectVersion,
                                                                     Construction::UnitFactory* factory);

// Errors::DeserializationFailed with `unitText`, the dump of the unit at fault, in the UTF-16 property "Unit".
Common::Error MakeDeserializationError(const Common::String& message, Common::StringView unitText,
                                       const Common::ErrorLocation& location) noexcept;

}  // namespace Por::Serialization
