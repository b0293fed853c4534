#include "host/cli/place.h"

#include "common/uri/query_string.h"
#include "smb/smb_item_types.h"

namespace Host {
namespace {

constexpr char16_t PathKey[] = u"PATH";
constexpr char16_t WorkgroupKey[] = u"WORKGROUP";

}  // namespace

Place ParsePlace(Common::StringView text) {
  Place place{{.levels = SplitLevels(text)}};
  std::vector<Common::String>& levels = place.location.levels;
  if (!levels.empty()) {
    place.location.workgroup = levels.front();
    levels.erase(levels.begin());
  }
  place.container = levels.size() <= 2 || text.ends_with(u'/');
  return place;
}

Vorel::Zat::ItemKey MakeHumanPathKey(const Place& place) {
  return {Common::BuildQueryString(
              {{PathKey, MakeEntryName(place.location, place.container)}, {WorkgroupKey, place.location.workgroup}}),
          std::string(QelFileItemProvider::SmbItemTypeNames::HumanPath)};
}

Location GetLocation(const Vorel::Zat::ItemKey& key) {
  Location location = ParseEntryName(Common::FindQueryValue(key.localId, PathKey).value_or(u"")).value_or(Location());
  location.workgroup = Common::FindQueryValue(key.localId, WorkgroupKey).value_or(u"");
  return location;
}

}  // namespace Host
