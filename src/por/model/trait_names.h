#pragma once

// The traits to which several layers give a meaning.
namespace Por::TraitNames {

// Holds the name of a type that the unit is of. A record has one for its class and one for each base class.
inline constexpr char Is[] = "Is";

// Marks a property of a record that has not been given a value yet.
inline constexpr char Nil[] = "Nil";

// Marks a value that is stored enciphered and never shown.
inline constexpr char Obscured[] = "Obscured";

}  // namespace Por::TraitNames
