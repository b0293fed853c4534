#include "smb/resolve_without_credentials.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "common/text/token_parser.h"
#include "common/uri/uri.h"
#include "smb/smb_item_key.h"
#include "smb/smb_item_types.h"

namespace QelFileItemProvider {
namespace {

constexpr Common::StringView SmbPrefix = u"smb:/";

class NonEmptyWriter final : public Core::ExpressionWriter<std::back_insert_iterator<Levels>> {
 public:
  using ExpressionWriter::ExpressionWriter;

  void Token(Common::StringView token) override {
    if (!token.empty()) {
      Write(token);
    }
  }
};

// The type of the parent of a path with so many levels, which must be at least one.
std::string SmbTypeOfLevel(std::size_t levels) {
  using namespace SmbItemTypeNames;
  constexpr std::string_view Types[] = {Workgroup, Host, Share, Dir};
  return std::string(Types[std::min(levels, std::size(Types)) - 1]);
}

Common::String MakeWorkgroupPath(const Common::String& workgroup) {
  Common::Uri location(SmbPrefix);
  location.SetFragment(workgroup);
  Common::Uri path(SmbRootPath);
  path.SetQuery(location.ToString());
  return path.ToString();
}

// Keeps the slash before the level that it drops, as containers end in one.
Common::String RemoveLastLevel(Common::Uri path, const Common::String& lastLevel) {
  path.SetQuery(path.GetQuery().substr(0, path.GetQuery().rfind(lastLevel)));
  return path.ToString();
}

EntryKind KindOfPath(const Common::String& path) {
  if (!SmbWorkgroupName(path).empty()) {
    return EntryKind::Workgroup;
  }
  const Common::Uri uri(path);
  const Common::String& location = uri.GetScheme() == u"vvfs" ? uri.GetQuery() : path;
  constexpr EntryKind UpperKinds[] = {EntryKind::Network, EntryKind::Host, EntryKind::Share};
  if (const std::size_t levels = SplitIntoLevels(location).size(); levels < std::size(UpperKinds)) {
    return UpperKinds[levels];
  }
  return location.ends_with(u'/') ? EntryKind::Directory : EntryKind::File;
}

// An entry that succeeds at every query and tells nothing.
class BaseDummyBrowsableItem : public Entry {
 public:
  Common::Error GetDisplayName(Common::String& /*name*/) const override { return {}; }
  Common::Error GetNativePath(Common::String& /*path*/) const override { return {}; }
  Common::Error GetAttributes(FileManagement::Addon::AttributeMap& /*attributes*/) const override { return {}; }
  Common::Error GetChildren(std::unique_ptr<EntryEnumerator>& /*children*/) const override { return {}; }
  Common::Error GetParent(std::shared_ptr<Entry>& /*parent*/) const override { return {}; }
};

// An entry that knows only its path.
class SimpleBrowsableItem final : public BaseDummyBrowsableItem {
 public:
  explicit SimpleBrowsableItem(Common::String path) : path_(std::move(path)) {}

  Common::Error GetName(Common::String& name) const override {
    name = path_;
    return Common::Success;
  }

  Common::Error GetKind(EntryKind& kind) const override {
    try {
      kind = KindOfPath(path_);
      return Common::Success;
    } catch (const Common::Error& error) {
      return error;
    }
  }

 private:
  const Common::String path_;
};

}  // namespace

Levels SplitIntoLevels(Common::StringView location) {
  if (location.starts_with(SmbPrefix)) {
    location.remove_prefix(SmbPrefix.size());
  }
  Levels levels;
  NonEmptyWriter writer(std::back_inserter(levels));
  Core::AnalyzeTokens(location, {.separators = {u"/"}, .escape = {}}, writer);
  return levels;
}

Vorel::Zat::ItemKey MakeParentKey(const Common::String& path, const Levels& levels, const Common::String& workgroup) {
  const Common::String parent =
      levels.size() == 1 ? MakeWorkgroupPath(workgroup) : RemoveLastLevel(Common::Uri(path), levels.back());
  return {MakeSmbKeyId(parent, workgroup), SmbTypeOfLevel(levels.size())};
}

std::shared_ptr<Entry> MakePlaceholderEntry(Common::String path) {
  return std::make_shared<SimpleBrowsableItem>(std::move(path));
}

}  // namespace QelFileItemProvider
