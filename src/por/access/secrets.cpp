#include "por/access/secrets.h"

#include <algorithm>
#include <iterator>

#include "por/model/typed_value.h"
#include "por/model/unit.h"
#include "por/model/visit.h"

namespace Por::Util {
namespace {

constexpr std::string_view SecretPropertyNames[] = {"Password", "ArchivePassword", "AccessToken",
                                                    "Token",    "AgentSecret",     "ZmqPrivateKey"};

bool NamesCredentials(const View::Trait& trait) {
  const Common::String* const typeName = FindUnitValue<Common::String>(trait.GetValue());
  return typeName != nullptr && *typeName == u"Common::Credentials";
}

}  // namespace

bool IsSecretUnit(const View::Unit& unit) {
  const View::Traits& traits = unit.GetTraits();
  return ForEachNamed(traits, "Obscured", [](const View::Trait&) { return true; }) ||
         (ForEachNamed(traits, "Is", NamesCredentials) && GetValueTypeIndex(unit) == ValueTypeIndex::Composite);
}

bool IsSecretPropertyName(std::string_view name) {
  return std::find(std::begin(SecretPropertyNames), std::end(SecretPropertyNames), name) !=
         std::end(SecretPropertyNames);
}

}  // namespace Por::Util
