#include "por/model/name_key.h"

#include "common/text/utf.h"

namespace Por {

NameKey::NameKey(std::string_view text) : ownText_(text) {}

NameKey::NameKey(Common::StringView text) : ownText_(Common::ConvertToUtf8(text)) {}

Common::String NameKey::ToUtf16() const {
  return Common::MakeUtf16String(GetName());
}

std::uint64_t NameKey::GetHash() const noexcept {
  return literal_ != nullptr ? Util::HashName(literal_, static_cast<std::int32_t>(std::strlen(literal_) + 1)) : 0;
}

std::uint64_t Util::HashName(const char* text, std::int32_t length) noexcept {
  constexpr std::uint64_t GoldenRatio = 0x9E3779B9;
  std::uint64_t hash = 0;
  for (std::int32_t i = 0; i < length; ++i) {
    hash ^= (hash << 6U) + (hash >> 2U) + GoldenRatio + static_cast<unsigned char>(text[i]);
  }
  return hash;
}

}  // namespace Por
