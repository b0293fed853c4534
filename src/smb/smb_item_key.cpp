#include "smb/smb_item_key.h"

#include <optional>
#include <utility>

#include "common/error/error.h"
#include "common/uri/query_string.h"
#include "common/uri/uri.h"
#include "common/uri/utils.h"
#include "smb/smb_item_types.h"

namespace QelFileItemProvider {
namespace {

constexpr Common::StringView PathKey = u"PATH";
constexpr Common::StringView WorkgroupKey = u"WORKGROUP";

// A workgroup's name is written as a fragment, where "?" needs no escape, but read as a path, which "?" would end.
Common::String EscapeQuestionMarks(Common::String text) {
  for (std::size_t mark = text.find(u'?'); mark != Common::String::npos; mark = text.find(u'?', mark)) {
    text.replace(mark, 1, u"%3f");
  }
  return text;
}

}  // namespace

Vorel::Zat::ItemKey MakeVirtualRootKey() {
  return {Common::String(SmbRootPath), std::string(SmbItemTypeNames::Network)};
}

Common::String MakeSmbKeyId(Common::StringView path, Common::StringView workgroup) {
  // What BuildQueryString gives for these two pairs. Every listed item comes through here, so the map is spared, and
  // there is room for the escapes of a usual path.
  constexpr std::size_t Room = 64;
  Common::String id;
  id.reserve(path.size() + workgroup.size() + Room);
  Common::UriUtils::AppendEscaped(id.append(PathKey).append(u"="), path, Common::UriUtils::KeepNone);
  Common::UriUtils::AppendEscaped(id.append(u"&").append(WorkgroupKey).append(u"="), workgroup,
                                  Common::UriUtils::KeepNone);
  return id;
}

Common::String MakeSmbKeyIdOutsideWorkgroup(const Common::String& path) {
  try {
    if (!Common::FindCheckedQueryValue(path, PathKey) && !Common::FindCheckedQueryValue(path, WorkgroupKey)) {
      return path;
    }
  } catch (const Common::Error&) {
    // The path holds a value that no id may hold, and the full form escapes it.
  }
  return MakeSmbKeyId(path, u"");
}

Common::String GetSmbKeyValue(const Common::String& localId, Common::StringView key) {
  return Common::FindCheckedQueryValue(localId, key).value_or(localId);
}

Common::String GetSmbKeyPath(const Common::String& localId) {
  return GetSmbKeyValue(localId, PathKey);
}

Common::String GetSmbKeyWorkgroup(const Common::String& localId) {
  return GetSmbKeyValue(localId, WorkgroupKey);
}

Common::String GetSmbChildWorkgroup(const Common::String& parentId) {
  std::optional<Common::String> workgroup = Common::FindCheckedQueryValue(parentId, WorkgroupKey);
  return workgroup ? *std::move(workgroup) : SmbWorkgroupName(GetSmbKeyPath(parentId));
}

Common::String SmbWorkgroupName(const Common::String& path) {
  // In an "smb:" text, "#" starts no fragment.
  constexpr Common::StringView WorkgroupMark = u"/#";
  try {
    const Common::Uri outer(path);
    const bool nested = outer.GetScheme() == u"vvfs" && outer.GetPath() == u"/smb" && !outer.GetQuery().empty();
    const Common::Uri uri(EscapeQuestionMarks(nested ? outer.GetQuery() : path));
    if (uri.GetScheme() == u"smb" && uri.GetPath().starts_with(WorkgroupMark)) {
      return uri.GetPath().substr(WorkgroupMark.size());
    }
  } catch (const Common::Error&) {
    // A text that is no URI names no workgroup.
  }
  return {};
}

}  // namespace QelFileItemProvider
