#include "clients/agent/obscurer.h"

#include <algorithm>
#include <cstdlib>

#include "clients/agent/base64.h"
#include "clients/agent/blowfish.h"
#include "common/error/make_error.h"
#include "common/text/utf.h"
#include "por/model/errors.h"

namespace Serialization {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Setting {
  const char* name;
  std::size_t length;
};

constexpr Setting Key = {"VENDREL_OBSCURER_KEY", 16};
constexpr Setting InitialVector = {"VENDREL_OBSCURER_IV", std::tuple_size_v<BlowfishVector>};
constexpr Setting Marker = {"VENDREL_OBSCURER_MARKER", 11};

constexpr Base64Table StandardTable = MakeBase64Table(StandardBase64Alphabet);

std::string ReadSetting(const Setting& setting) {
  return std::string(Common::ViewOf<char>(std::getenv(setting.name)));
}

Bytes ToLittleEndian(Common::StringView text) {
  Bytes bytes;
  bytes.reserve(2 * text.size());
  for (const char16_t unit : text) {
    bytes.push_back(static_cast<std::uint8_t>(unit));
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  return bytes;
}

Common::String FromLittleEndian(std::span<const std::uint8_t> bytes) {
  Common::String text(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    text[i] = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
  }
  return text;
}

Common::String ToBase64(const Bytes& bytes) {
  std::string text(MaxBase64EncodedSize(bytes.size()), '\0');
  Base64Encode(bytes, text.data(), StandardBase64Alphabet, /*pad=*/true);
  return Common::WidenAscii(text);
}

// Looks at the low byte of each code unit only. Empty for a text that is not Base64.
Bytes FromBase64(Common::StringView text) {
  std::string narrow(text.size(), '\0');
  std::transform(text.begin(), text.end(), narrow.begin(), [](char16_t unit) { return static_cast<char>(unit); });
  Bytes bytes(MaxBase64DecodedSize(narrow.size()));
  const std::uint8_t* const end = Base64Decode(narrow, bytes.data(), StandardTable, /*strict=*/true);
  bytes.resize(end != nullptr ? static_cast<std::size_t>(end - bytes.data()) : 0);
  return bytes;
}

class BlowfishObscurer final : public Obscurer {
 public:
  // The lengths have been checked.
  explicit BlowfishObscurer(const ObscurerSettings& settings) : marker_(settings.marker) {
    std::copy(settings.key.begin(), settings.key.end(), key_.begin());
    std::copy(settings.initialVector.begin(), settings.initialVector.end(), initialVector_.begin());
  }

  Common::String Obscure(const Common::String& text) const override {
    return ToBase64(Encrypt(ToLittleEndian(marker_ + text)));
  }

  Common::String Reveal(const Common::String& obscured) const override {
    const Bytes bytes = Decrypt(FromBase64(obscured));
    if (bytes.size() % 2 != 0) {
      return {};
    }
    // The marker is skipped, not compared.
    return FromLittleEndian(bytes).erase(0, marker_.size());
  }

  Bytes Encrypt(const Bytes& bytes) const override {
    return BlowfishCrypt(bytes, CryptDirection::Encrypt, key_, initialVector_);
  }

  Bytes Decrypt(const Bytes& bytes) const override {
    return BlowfishCrypt(bytes, CryptDirection::Decrypt, key_, initialVector_);
  }

 private:
  // The terminating zero is part of the key: stored texts were made with all 17 bytes.
  std::array<std::uint8_t, Key.length + 1> key_{};
  BlowfishVector initialVector_{};
  Common::String marker_;
};

}  // namespace

std::unique_ptr<Obscurer> CreateBlowfishObscurer() {
  return CreateBlowfishObscurer(
      {ReadSetting(Key), ReadSetting(InitialVector), Common::ConvertToUtf16(ReadSetting(Marker))});
}

std::unique_ptr<Obscurer> CreateBlowfishObscurer(const ObscurerSettings& settings) {
  const std::pair<Setting, std::size_t> lengths[] = {
      {Key, settings.key.size()}, {InitialVector, settings.initialVector.size()}, {Marker, settings.marker.size()}};
  for (const auto& [setting, length] : lengths) {
    if (length != setting.length) {
      throw Common::MakeError(Por::Errors::Missing, Common::MessageKey::ObscurerSettingInvalid, QUARRIN_HERE,
                              setting.name, setting.length);
    }
  }
  return std::make_unique<BlowfishObscurer>(settings);
}

}  // namespace Serialization
