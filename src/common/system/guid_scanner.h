#pragma once

#include <cstddef>
#include <cstdint>

#include "common/diagnostics/safe_assert.h"
#include "common/text/ascii.h"

namespace Common::Detail {

// Reads the fields of a GUID text by the rules of scanf's %X conversion. It exists because scanf cannot run at compile
// time. After the first mismatch nothing more is read.
class GuidScanner {
 public:
  constexpr explicit GuidScanner(const char* text) noexcept : next_(text), failed_(text == nullptr) {
    QUARRIN_ASSERT_AS(text != nullptr, "t");
  }

  [[nodiscard]] constexpr bool Failed() const noexcept { return failed_; }

  constexpr GuidScanner& Dash() noexcept {
    failed_ = failed_ || *next_++ != '-';
    return *this;
  }

  // Reads at most two characters for each byte of the field.
  template <typename Field>
  constexpr GuidScanner& Number(Field& field) noexcept {
    if (!failed_) {
      field = static_cast<Field>(ReadNumber(2 * sizeof(Field)));
    }
    return *this;
  }

 private:
  constexpr std::uint32_t ReadNumber(std::size_t width) noexcept {
    while (*next_ == ' ' || (*next_ >= '\t' && *next_ <= '\r')) {
      ++next_;
    }
    std::size_t length = 0;
    const bool negative = next_[0] == '-';
    if (negative || next_[0] == '+') {
      ++length;
    }
    failed_ = !IsHexDigit(next_[length]);
    if (length + 2 <= width && next_[length] == '0' && ToLowerAscii(next_[length + 1]) == 'x') {
      length += 2;
    }
    std::uint32_t value = 0;
    for (; length < width && IsHexDigit(next_[length]); ++length) {
      value = value * 16 + HexDigitValue(next_[length]);
    }
    next_ += length;
    return negative ? 0 - value : value;
  }

  const char* next_;
  bool failed_;
};

}  // namespace Common::Detail
