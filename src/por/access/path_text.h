#pragma once

#include <cstddef>

#include "common/text/string.h"
#include "por/model/name_key.h"

// The text of a unit path, such as ".Items.0^Is". A step that begins with '.' names a property or an array index, one
// that begins with '^' a trait; the empty path names the root. Inside a name '.' is written "&d;" and '^' "&r;".
// Nothing else is escaped, so a name that holds one of these two sequences cannot be written.
namespace Por::Util {

inline constexpr char16_t PropertySeparator = u'.';
inline constexpr char16_t TraitSeparator = u'^';

constexpr bool IsPathSeparator(char16_t character) {
  return character == PropertySeparator || character == TraitSeparator;
}

// The path of a property of the root, and of a property of the unit at `path`.
Common::String MakePropertyPath(const NameKey& name);
Common::String AppendPropertyToPath(Common::StringView path, const NameKey& name);

// A '.' followed by `text` as it stands.
Common::String MakeStepPath(Common::StringView text);

Common::String EscapePathStep(Common::StringView text);
void UnescapePathStep(Common::String& text);

// The name that the text of one step stands for.
NameKey ParsePathStep(Common::StringView text);

// Goes left to right and does not search what it has inserted. An empty pattern is found nowhere.
void ReplaceAll(Common::String& text, Common::StringView pattern, Common::StringView replacement);

// Where the step ends whose text begins at `begin`. Its first character is never a separator, nor is a doubled one.
std::size_t FindPathStepEnd(Common::StringView path, std::size_t begin);

// Cuts the last step off `path` and returns its name, which is empty when there is no step. `isTrait` is set only when
// the step has a separator before it.
NameKey PopLastPathStep(Common::String& path, bool* isTrait = nullptr);

}  // namespace Por::Util
