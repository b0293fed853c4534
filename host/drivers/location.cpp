#include "host/drivers/location.h"

#include <algorithm>

#include "common/error/error.h"
#include "common/uri/uri.h"
#include "common/uri/utils.h"

namespace Host {
namespace {

constexpr Common::StringView NetworkName = u"vvfs:/smb";
constexpr Common::StringView SmbPrefix = u"smb:/";
constexpr Common::StringView WorkgroupPrefix = u"smb:/#";

Common::String MakeNameWithQuery(Common::String query) {
  Common::UriParts parts;
  parts.scheme = u"vvfs";
  parts.path = u"/smb";
  parts.query = std::move(query);
  return Common::UnparseUri(parts);
}

}  // namespace

std::vector<Common::String> SplitLevels(Common::StringView text) {
  std::vector<Common::String> levels;
  while (!text.empty()) {
    const Common::StringView level = text.substr(0, text.find(u'/'));
    if (!level.empty()) {
      levels.emplace_back(level);
    }
    text.remove_prefix(std::min(level.size() + 1, text.size()));
  }
  return levels;
}

Common::String MakeEntryName(const Location& location, bool container) {
  if (location.levels.empty() && location.workgroup.empty()) {
    return Common::String(NetworkName);
  }
  if (location.levels.empty()) {
    Common::Uri workgroup(SmbPrefix);
    workgroup.SetFragment(location.workgroup);
    return MakeNameWithQuery(workgroup.ToString());
  }
  Common::String name = MakeNameWithQuery(Common::String(SmbPrefix));
  for (const Common::String& level : location.levels) {
    name = MakeEntryName(name, level, container || &level != &location.levels.back());
  }
  return name;
}

Common::String MakeEntryName(const Common::String& parentName, Common::StringView child, bool container) {
  // A query is escaped character by character, so it can be extended.
  const Common::String escaped = MakeNameWithQuery(Common::String(child).append(container ? u"/" : u""));
  return parentName + escaped.substr(escaped.find(u'?') + 1);
}

std::optional<Location> ParseEntryName(const Common::String& name) {
  try {
    const Common::Uri uri(name);
    const Common::StringView query = uri.GetQuery();
    if (uri.GetScheme() != u"vvfs" || uri.GetPath() != u"/smb" || !(query.empty() || query.starts_with(SmbPrefix))) {
      return std::nullopt;
    }
    if (query.starts_with(WorkgroupPrefix)) {
      return Location{.workgroup = Common::UriUtils::UnescapeText(query.substr(WorkgroupPrefix.size()))};
    }
    return query.empty() ? Location() : Location{.levels = SplitLevels(query.substr(SmbPrefix.size()))};
  } catch (const Common::Error&) {
    return std::nullopt;
  }
}

}  // namespace Host
