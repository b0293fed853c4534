#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/text/string.h"

namespace Serialization {

// Makes and reads the form in which the data store keeps values with the trait "Obscured". Equal texts give equal
// results and nothing is authenticated, so this hides a text from a glance and no more. Any thread may call it.
class Obscurer {
 public:
  virtual ~Obscurer() = default;

  virtual Common::String Obscure(const Common::String& text) const = 0;

  // Empty for a text that cannot be revealed. One that was obscured with other settings gives nonsense.
  virtual Common::String Reveal(const Common::String& obscured) const = 0;

  // Both keep the length.
  virtual std::vector<std::uint8_t> Encrypt(const std::vector<std::uint8_t>& bytes) const = 0;
  virtual std::vector<std::uint8_t> Decrypt(const std::vector<std::uint8_t>& bytes) const = 0;
};

// They must equal those of the component that obscured the stored texts.
struct ObscurerSettings {
  std::string key;            // VENDREL_OBSCURER_KEY: 16 characters.
  std::string initialVector;  // VENDREL_OBSCURER_IV: 8 characters.
  Common::String marker;      // VENDREL_OBSCURER_MARKER: 11 code units.
};

// The first form reads the settings from the environment, at each call. For one that is missing or has the wrong
// length, both throw Por::Errors::Missing, which names the setting but not its value.
std::unique_ptr<Obscurer> CreateBlowfishObscurer();
std::unique_ptr<Obscurer> CreateBlowfishObscurer(const ObscurerSettings& settings);

}  // namespace Serialization
