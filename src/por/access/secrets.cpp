/*
 * Two independent tests, one on a unit's own traits and one on a property's name; neither sees
 * what lies above the unit.
 */
#include "por/access/secrets.h"

#include <algorithm>
#include <iterator>

#include "por/access/kinds.h"
#include "por/access/traits.h"
#include "por/model/trait_names.h"

namespace Por::Util {
namespace {

constexpr std::string_view SecretPropertyNames[] = {"Password", "ArchivePassword", "AccessToken",
                                                    "Token",    "AgentSecret",     "ZmqPrivateKey"};

}  // namespace

bool IsSecretUnit(const View::Unit& unit) {
  return HasTrait(unit, TraitNames::Obscured) ||
         (HasTraitWithText(unit, TraitNames::Is, u"Common::Credentials") && IsComposite(unit));
}

// The match is exact and case-sensitive: "Token" is secret, while "token" and "Token2" are not.
bool IsSecretPropertyName(std::string_view name) {
  return std::find(std::begin(SecretPropertyNames), std::end(SecretPropertyNames), name) !=
         std::end(SecretPropertyNames);
}

}  // namespace Por::Util
