#pragma once

#include <cstddef>

#include "por/model/fwd.h"

// Hashes that agree with equality: units that AreUnitsEqual, or values that AreValuesEqual, hash alike; and since units
// that compare as 0 are equal, so do they. They let a search among many units compare only those that may be equal.
//
// Each takes in the whole tree below it, traits included, but takes the hash of a trait that knows its own from it.
namespace Por::Util {

// Up to this many units to search among, a look at each costs less than an index by hash of them all.
inline constexpr std::size_t FewUnitsToIndex = 16;

// A trait that worked out its HashTrait when it was made, which it may, as a trait never changes. The in-memory trait
// is one, so that the indexes at each level of a deep unit do not hash the tree below them again. A trait of another
// factory, such as the host's, need not be one: its hash is then worked out each time.
class TraitWithHash {
 public:
  virtual std::size_t GetHash() const noexcept = 0;

 protected:
  ~TraitWithHash() = default;
};

// The value and the traits. Sets of traits are equal when each includes the other, so neither their order nor an equal
// trait held twice changes the hash.
std::size_t HashUnit(const View::Unit& unit);

// The value alone, as AreValuesEqual sees it: the unit's own traits take no part, those of nested units do.
std::size_t HashValue(const View::Unit& unit);

// The name and the unit. The traits below the unit give their own hashes where they know them.
std::size_t HashTrait(const NameKey& name, const View::Unit& value);

// The same of a trait, which it gives itself if it is a TraitWithHash.
std::size_t HashTrait(const View::Trait& trait);

}  // namespace Por::Util
