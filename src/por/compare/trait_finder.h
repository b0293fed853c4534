#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>

#include <boost/container/small_vector.hpp>

#include "por/model/fwd.h"

namespace Por::Util {

// Finds in a set of traits, which it borrows, those of the name of a wanted trait with a unit equal to its unit, in the
// set's order. Where the set holds many traits of one name, it first indexes them all by hash, so that a search
// compares only units that may be equal; a set of many traits then costs one pass, and not one for each search.
//
// The set must not change while the finder lives.
class TraitFinder {
 public:
  explicit TraitFinder(const View::Traits& traits) : traits_(traits) {}

  // The first equal trait, or null.
  const View::Trait* FindFirst(const View::Trait& wanted);

  // Every equal trait, in the set's order.
  using Found = boost::container::small_vector<const View::Trait*, 4>;
  Found FindAll(const View::Trait& wanted);

 private:
  // Calls `found` for each equal trait until it answers true.
  template <typename F>
  void Search(const View::Trait& wanted, F&& found);
  void Index();

  const View::Traits& traits_;
  bool indexed_ = false;
  // By hash of name and unit: each trait with its place in the set. Empty while no name holds many traits.
  std::unordered_multimap<std::size_t, std::pair<std::size_t, const View::Trait*>> byHash_;
};

}  // namespace Por::Util
