#pragma once

#include "por/model/name_key.h"

// How serialized entries lie in a unit tree. The host reads and writes the same layout.
//
//   a value            a unit of the value's kind
//   a named structure  a composite with a property for each member; but where its first member is a value without a
//                      name or a special structure, just the unit of its last member
//   a container        an array with IsContainer
//   a reference        the target, or nil, with IsReference; a plain one also with the trait "ptr_mark"
//   an optional value  the value, or nil, with IsOptional and the trait "is_null" or "is_init"
//
// The unit of every entry also carries the entry's Version and one trait for each item of its meta information.
namespace Por::Serialization::LayoutTraits {

// A qword; left out for version 0.
inline constexpr NameKey Version = "Version";

// These three hold the name of the structure.
inline constexpr NameKey IsContainer = "IsContainer";
inline constexpr NameKey IsReference = "IsReference";
inline constexpr NameKey IsOptional = "IsOptional";

// Holds the "ClassID" of a shared reference, or of a structure that had only that and a composite "Object".
inline constexpr NameKey IsPolymorph = "IsPolymorph";

// Marks the composite whose property "value" keeps an optional value apart from the one around it.
inline constexpr NameKey IsRecursive = "IsRecursive";

// Marks the nil that stands for an absent whole unit.
inline constexpr NameKey IsEmpty = "IsEmpty";

}  // namespace Por::Serialization::LayoutTraits
