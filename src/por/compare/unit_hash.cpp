#include "por/compare/unit_hash.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>
#include <type_traits>

#include <boost/container/small_vector.hpp>

#include "por/model/visit.h"

namespace Por::Util {
namespace {

std::size_t Mix(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15U + (seed << 6) + (seed >> 2));
}

std::size_t HashName(const NameKey& name) {
  return std::hash<std::string_view>()(name.GetName());
}

template <typename T>
std::size_t HashPlain(const T& value) {
  if constexpr (std::is_floating_point_v<T>) {
    // +0.0 and -0.0 are equal. A NaN equals nothing, so any hash does for it.
    return value == 0 ? 0 : std::hash<T>()(value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    return std::hash<T>()(value);
  } else if constexpr (std::is_same_v<T, Blob>) {
    return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(value.data()), value.size()));
  } else if constexpr (std::is_same_v<T, Common::String>) {
    return std::hash<Common::StringView>()(value);
  } else if constexpr (std::is_same_v<T, Common::Error>) {
    // Equal errors have the same code at their head; what else makes them equal is not worth hashing.
    return value.IsFailure() ? std::hash<std::uint64_t>()(value.GetCode()) : 0;
  } else {
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(bytes), sizeof bytes));
  }
}

}  // namespace

std::size_t HashValue(const View::Unit& unit) {
  const auto hashOf = Overloaded{
      [](const View::NilValue& /*nil*/) -> std::size_t { return 0; },
      []<PlainValue Value>(const Value& value) -> std::size_t { return HashPlain(value.GetValue()); },
      [](const View::ArrayValue& array) -> std::size_t {
        std::size_t hash = array.GetSize();
        ForEach(array, [&](const View::Unit& element) { hash = Mix(hash, HashUnit(element)); });
        return hash;
      },
      [](const View::CompositeValue& composite) -> std::size_t {
        // In the composite's order, which is by name on every side.
        std::size_t hash = 0;
        ForEach(composite, [&](const View::Property& property) {
          hash = Mix(Mix(hash, HashName(property.GetName())), HashUnit(property.GetValue()));
        });
        return hash;
      },
  };
  std::size_t hash = 0;
  Visit(unit, [&](const auto& value) { hash = Mix(static_cast<std::size_t>(KindOf<decltype(value)>), hashOf(value)); });
  return hash;
}

std::size_t HashUnit(const View::Unit& unit) {
  // Each distinct hash once, in the order of their numbers: equal sets of traits hash their traits alike, whatever
  // their order and however many equal traits they hold.
  boost::container::small_vector<std::size_t, 8> traits;
  ForEach(unit.GetTraits(), [&](const View::Trait& trait) { traits.push_back(HashTrait(trait)); });
  std::sort(traits.begin(), traits.end());
  traits.erase(std::unique(traits.begin(), traits.end()), traits.end());
  std::size_t hash = HashValue(unit);
  for (const std::size_t trait : traits) {
    hash = Mix(hash, trait);
  }
  return hash;
}

std::size_t HashTrait(const NameKey& name, const View::Unit& value) {
  return Mix(HashName(name), HashUnit(value));
}

std::size_t HashTrait(const View::Trait& trait) {
  const auto* const known = dynamic_cast<const TraitWithHash*>(&trait);
  return known != nullptr ? known->GetHash() : HashTrait(trait.GetName(), trait.GetValue());
}

}  // namespace Por::Util
