#include "smb/resolve_without_credentials.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "common/diagnostics/safe_assert.h"
#include "common/error/make_error.h"
#include "common/text/token_parser.h"
#include "common/uri/uri.h"
#include "items/errors.h"
#include "smb/smb_item_key.h"
#include "smb/smb_item_types.h"

namespace QelFileItemProvider {
namespace {

using Levels = std::vector<Common::String>;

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

// The host, the share and the names below it.
Levels SplitIntoLevels(Common::StringView query) {
  if (query.starts_with(SmbPrefix)) {
    query.remove_prefix(SmbPrefix.size());
  }
  Levels levels;
  NonEmptyWriter writer(std::back_inserter(levels));
  Core::AnalyzeTokens(query, {.separators = {u"/"}, .escape = {}}, writer);
  return levels;
}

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

ResolveSmbChildIteratorWithoutCredentials::ResolveSmbChildIteratorWithoutCredentials(
    std::shared_ptr<VfsBrowser> browser, Por::Construction::UnitFactory& factory,
    std::shared_ptr<const ResolveStrategy> strategy, Common::String path, Zat::ItemKey key, Common::String workgroup)
    : ResolveChildIterator(std::move(browser), factory, std::move(strategy), std::move(path), std::move(key)),
      workgroup_(std::move(workgroup)) {}

std::shared_ptr<Entry> ResolveSmbChildIteratorWithoutCredentials::OpenEntry(const Common::String& path) const {
  return std::make_shared<SimpleBrowsableItem>(path);
}

Zat::ItemKey ResolveSmbChildIteratorWithoutCredentials::ResolveParent() const {
  if (workgroup_.empty()) {
    return {};
  }
  if (SmbWorkgroupName(GetPath()) == workgroup_) {
    return MakeVirtualRootKey();
  }
  const Common::Uri path(GetPath());
  const Levels levels = SplitIntoLevels(path.GetQuery());
  if (levels.empty()) {
    QUARRIN_ASSERT(!"Failed to tokenize URI Query!");
    throw Common::MakeError(Vorel::Errors::ParentNotResolved, Common::MessageKey::ParentNotResolved, QUARRIN_HERE);
  }
  const Common::String parent =
      levels.size() == 1 ? MakeWorkgroupPath(workgroup_) : RemoveLastLevel(path, levels.back());
  return {MakeSmbKeyId(parent, workgroup_), SmbTypeOfLevel(levels.size())};
}

}  // namespace QelFileItemProvider
