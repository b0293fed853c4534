#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "por/model/fwd.h"
#include "por/model/value_type_index.h"

// Units to bytes and back. walk_route_format.h describes the bytes.
namespace Por::Util {

class UnitWalker;

// Appends the route of `unit` to `bytes`.
void UnitToBlob(const View::Unit& unit, Blob& bytes);

// The root unit that the bytes close last, or null when they close none. Safe for bytes from anywhere: throws what
// BlobWalkingRoute::Follow and UnitAccumulator throw.
UnitPtr UnitFromBlob(std::span<const std::uint8_t> bytes, Construction::UnitFactory& factory);

// Reads a route from bytes that it borrows.
class BlobWalkingRoute {
 public:
  // Copying, comparing and destroying a tree all recurse, so foreign bytes must not decide its depth.
  static constexpr std::size_t MaxOpenUnits = 256;

  explicit BlobWalkingRoute(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // Hands the walker one event per entry, without checking that they are balanced. Throws Errors::MalformedRoute at an
  // entry that is unknown, cut short or damaged, or that opens more than MaxOpenUnits.
  void Follow(UnitWalker& walker) const;

 private:
  std::span<const std::uint8_t> bytes_;
};

}  // namespace Por::Util
