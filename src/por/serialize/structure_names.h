#pragma once

#include <string_view>

// The entry names that mean more than a property of that name.
namespace Serialization {

// How a serializer that does not know units writes one: whether it is absent, and if not, its walk route.
inline constexpr char IsEmptyElementName[] = "is_empty";
inline constexpr char ValueElementName[] = "value";

namespace Names {

// The customary name of the outermost entry.
inline constexpr char Root[] = "Root";

// Containers, and each of their elements.
inline constexpr char Vector[] = "vector";
inline constexpr char Map[] = "map";
inline constexpr char Multimap[] = "multimap";
inline constexpr char Set[] = "set";
inline constexpr char List[] = "list";
inline constexpr char Item[] = "item";

// References, and the two members of a plain one.
inline constexpr char SharedPtr[] = "shared_ptr";
inline constexpr char AutoPtr[] = "auto_ptr";
inline constexpr char RawPtr[] = "raw_ptr";
inline constexpr char PtrMark[] = "ptr_mark";
inline constexpr char PtrValue[] = "ptr_value";

// Optional values, the two ways to give their state, and their value.
inline constexpr char OptionalType[] = "optional_type";
inline constexpr char Optional[] = "optional";
inline constexpr char CheckedType[] = "checked_type";
inline constexpr char IsNull[] = "is_null";
inline constexpr char IsInit[] = "is_init";
inline constexpr const auto& Value = ValueElementName;

// The two members of a polymorphic object.
inline constexpr char ClassId[] = "ClassID";
inline constexpr char Object[] = "Object";

}  // namespace Names

enum class StructureKind { Named, Container, SharedReference, PlainReference, Optional };

// Named for every name that selects no special shape.
StructureKind GetStructureKind(std::string_view name);

}  // namespace Serialization
