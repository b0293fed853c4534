#pragma once

#include <bit>
#include <cstdint>

#include "por/model/value_type_index.h"

// The walk route is the byte form of one unit: the events of a value-first walk, without header or length. The host
// stores routes, so the format is fixed.
//
//   unit  = 'U' value { 'T' name unit } 'E'
//   value = kind payload | 'A' { unit } | 'C' { 'P' name unit }
//   name  = a value of the string kind
//
// `kind` is one byte, from nil to error. Nil has no payload; that of a scalar or a GUID is its little-endian bytes. A
// blob, a UTF-16 string and an error blob are each a Count of bytes followed by those bytes.
namespace Por::Util::WalkRoute {

static_assert(std::endian::native == std::endian::little, "Payloads are copied as they lie in memory.");

inline constexpr std::uint8_t BeginUnit = 'U';
inline constexpr std::uint8_t End = 'E';
inline constexpr std::uint8_t BeginArray = 'A';
inline constexpr std::uint8_t BeginComposite = 'C';
inline constexpr std::uint8_t Property = 'P';
inline constexpr std::uint8_t Trait = 'T';

using Count = std::uint32_t;

constexpr std::uint8_t KindByte(ValueTypeIndex kind) {
  return static_cast<std::uint8_t>(kind);
}

}  // namespace Por::Util::WalkRoute
