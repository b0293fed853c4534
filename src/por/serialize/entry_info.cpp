#include "por/serialize/entry_info.h"

#include <utility>

#include "common/text/string.h"

namespace Serialization {
namespace {

bool AreEqual(const MetaInfo& left, const MetaInfo& right) {
  return left == right || (left != nullptr && right != nullptr && *left == *right);
}

}  // namespace

EntryInfo::EntryInfo(const char* entryName) : name(Common::ViewOf(entryName)) {}

EntryInfo::EntryInfo(std::string entryName, std::uint64_t classVersion, MetaInfo classTraits, MetaInfo propertyTraits)
    : name(std::move(entryName)),
      version(classVersion),
      classMeta(std::move(classTraits)),
      propertyMeta(std::move(propertyTraits)) {}

bool operator==(const EntryInfo& left, const EntryInfo& right) {
  return left.name == right.name && AreEqual(left.classMeta, right.classMeta) &&
         AreEqual(left.propertyMeta, right.propertyMeta);
}

}  // namespace Serialization
