#pragma once

#include "por/model/name_key.h"

// The traits that give a diff its meaning. Only their presence counts, except for the four arithmetic states.
namespace Por::DiffMarkers {

// On the top unit of a diff, or of the part of it that changes one property or trait. See also IsEmptyDiff.
inline constexpr NameKey PackedDiff = "PackedDiff";
// The diff replaces the value as a whole, and with FixedTraitedFullCopy the traits too.
inline constexpr NameKey FullElementCopy = "FullElementCopy";
inline constexpr NameKey FixedTraitedFullCopy = "FixedTraitedFullCopy";
inline constexpr NameKey TraitsOnlyDiff = "TraitsOnlyDiff";

// On an array element, or on the value of a property or trait.
inline constexpr NameKey Added = "Added";
inline constexpr NameKey Removed = "Removed";

// On the value of a property.
inline constexpr NameKey AddOrUpdate = "AddOrUpdate";
inline constexpr NameKey StateDeclaration = "StateDeclaration";
// The value of these traits is the operand.
inline constexpr NameKey IncrementState = "IncrementState";
inline constexpr NameKey DecrementState = "DecrementState";
inline constexpr NameKey BitwiseAndState = "BitwiseAndState";
inline constexpr NameKey BitwiseOrState = "BitwiseOrState";

// On the value of a trait, which is then a composite of "PreviousValue" and "NewValue".
inline constexpr NameKey FullDiff = "FullDiff";

}  // namespace Por::DiffMarkers
