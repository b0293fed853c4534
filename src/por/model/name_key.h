#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "common/text/string.h"

namespace Por {

// The name of a property or trait: UTF-8 text up to the first NUL, compared byte by byte.
//
// A key made from a literal only keeps the literal's address, so it costs nothing and can be constexpr. Any other text
// is copied into the key.
class NameKey {
 public:
  constexpr NameKey() noexcept = default;

  template <std::size_t N>
  constexpr NameKey(const char (&literal)[N]) noexcept : literal_(literal) {}

  // A buffer is no literal: pass it as a string_view to have it copied.
  template <std::size_t N>
  NameKey(char (&buffer)[N]) = delete;

  explicit NameKey(std::string_view text);
  explicit NameKey(Common::StringView text);

  // Never null. Valid while this key is neither changed nor moved.
  constexpr const char* GetName() const noexcept {
    if (literal_ != nullptr) {
      return literal_;
    }
    return ownText_ ? ownText_->c_str() : "";
  }

  constexpr bool IsEmpty() const noexcept { return *GetName() == '\0'; }

  Common::String ToUtf16() const;

  // Util::HashName of a literal with its NUL; 0 for every other key, so unfit to compare keys by.
  std::uint64_t GetHash() const noexcept;

  friend bool operator==(const NameKey& left, const NameKey& right) noexcept { return std::is_eq(left <=> right); }

  friend std::strong_ordering operator<=>(const NameKey& left, const NameKey& right) noexcept {
    return std::strcmp(left.GetName(), right.GetName()) <=> 0;
  }

 private:
  std::optional<std::string> ownText_;
  const char* literal_ = nullptr;
};

namespace Util {

std::uint64_t HashName(const char* text, std::int32_t length) noexcept;

}  // namespace Util
}  // namespace Por
