#include "host/drivers/network_entry.h"

#include "common/text/format.h"
#include "host/drivers/errors.h"

namespace Host {
namespace {

namespace AttributeNames = FileManagement::Addon::AttributeNames;
using FileManagement::Addon::AttributeMap;
using FileManagement::Addon::BrowsableItem;
using FileManagement::Addon::BrowsableItemEnumerator;
using FileManagement::Addon::EntryKind;

// The network's workgroups, or a workgroup's hosts.
class NameListing final : public FileListing {
 public:
  template <typename Named>
  explicit NameListing(const std::vector<Named>& all) {
    for (auto named = all.rbegin(); named != all.rend(); ++named) {
      remaining_.push_back(named->name);
    }
  }

  std::optional<FileInfo> Next() override {
    if (remaining_.empty()) {
      return std::nullopt;
    }
    FileInfo info = {.name = std::move(remaining_.back()), .container = true};
    remaining_.pop_back();
    return info;
  }

 private:
  std::vector<Common::String> remaining_;
};

class NetworkEntry final : public BrowsableItem, public std::enable_shared_from_this<NetworkEntry> {
 public:
  // The network itself.
  explicit NetworkEntry(std::shared_ptr<NetworkView> view)
      : view_(std::move(view)), info_{.name = u"Network", .container = true}, name_(MakeEntryName({}, true)) {}

  NetworkEntry(std::shared_ptr<NetworkEntry> parent, FileInfo info)
      : view_(parent->view_), parent_(std::move(parent)), depth_(parent_->depth_ + 1), info_(std::move(info)) {
    if (depth_ <= HostDepth) {
      name_ = MakeEntryName(GetLocation(), true);
    } else {
      name_ = MakeEntryName(parent_->name_, info_.name, info_.container);
    }
    if (depth_ >= HostDepth) {
      nativePath_ = (depth_ == HostDepth ? u"\\" : parent_->nativePath_) + u'\\' + info_.name;
    }
  }

  Common::Error GetName(Common::String& name) const override { return Answer(name, name_); }
  Common::Error GetDisplayName(Common::String& name) const override { return Answer(name, info_.name); }
  Common::Error GetNativePath(Common::String& path) const override { return Answer(path, nativePath_); }
  Common::Error GetParent(std::shared_ptr<BrowsableItem>& parent) const override { return Answer(parent, parent_); }

  Common::Error GetKind(EntryKind& kind) const override {
    constexpr EntryKind UpperKinds[] = {EntryKind::Network, EntryKind::Workgroup, EntryKind::Host, EntryKind::Share};
    const EntryKind lowerKind = info_.container ? EntryKind::Directory : EntryKind::File;
    return Answer(kind, depth_ < std::size(UpperKinds) ? UpperKinds[depth_] : lowerKind);
  }

  Common::Error GetAttributes(AttributeMap& attributes) const override {
    attributes.insert_or_assign(AttributeNames::ModificationTime, info_.modificationTime);
    attributes.insert_or_assign(AttributeNames::Size, info_.size);
    return Common::Success;
  }

  Common::Error GetChildren(std::unique_ptr<BrowsableItemEnumerator>& children) const override;

 private:
  // The network is at depth 0, its workgroups at 1.
  static constexpr std::size_t HostDepth = 2;

  template <typename Output, typename Value>
  static Common::Error Answer(Output& output, const Value& value) {
    output = value;
    return Common::Success;
  }

  Location GetLocation() const {
    Location location;
    for (const NetworkEntry* entry = this; entry->depth_ > 0; entry = entry->parent_.get()) {
      if (entry->depth_ < HostDepth) {
        location.workgroup = entry->info_.name;
      } else {
        location.levels.insert(location.levels.begin(), entry->info_.name);
      }
    }
    return location;
  }

  std::unique_ptr<FileListing> List() const {
    if (depth_ == 0) {
      return std::make_unique<NameListing>(view_->GetWorkgroups());
    }
    if (depth_ < HostDepth) {
      return std::make_unique<NameListing>(view_->GetWorkgroup(info_.name).hosts);
    }
    const Location location = GetLocation();
    return view_->GetSession(location.levels.front()).List(FilePath(location.levels).subspan(1));
  }

  const std::shared_ptr<NetworkView> view_;
  const std::shared_ptr<NetworkEntry> parent_;
  const std::size_t depth_ = 0;
  const FileInfo info_;
  Common::String name_;
  Common::String nativePath_;
};

// These operations have no result to carry an error, so a listing that fails half-way throws.
class EntryEnumerator final : public BrowsableItemEnumerator {
 public:
  EntryEnumerator(std::shared_ptr<NetworkEntry> parent, std::unique_ptr<FileListing> listing)
      : parent_(std::move(parent)), listing_(std::move(listing)) {}

  bool HasNext() override {
    if (!next_ && listing_ != nullptr) {
      next_ = listing_->Next();
      if (!next_) {
        listing_.reset();
      }
    }
    return next_.has_value();
  }

  std::shared_ptr<BrowsableItem> Next() override {
    return HasNext() ? std::make_shared<NetworkEntry>(parent_, *std::exchange(next_, std::nullopt)) : nullptr;
  }

 private:
  const std::shared_ptr<NetworkEntry> parent_;  // Keeps the listing's session alive.
  std::unique_ptr<FileListing> listing_;
  std::optional<FileInfo> next_;
};

Common::Error NetworkEntry::GetChildren(std::unique_ptr<BrowsableItemEnumerator>& children) const {
  try {
    children = std::make_unique<EntryEnumerator>(std::const_pointer_cast<NetworkEntry>(shared_from_this()), List());
    return Common::Success;
  } catch (const Common::Error& error) {
    return error;
  }
}

}  // namespace

NetworkView::NetworkView(std::shared_ptr<const std::vector<Workgroup>> workgroups, Common::Credentials credentials)
    : workgroups_(std::move(workgroups)), credentials_(std::move(credentials)) {}

std::shared_ptr<BrowsableItem> NetworkView::Open(const Location& location) {
  std::vector<FileInfo> way;
  if (!location.levels.empty()) {
    way.push_back({.name = FindHost(location.levels.front()).first.name, .container = true});
  } else if (!location.workgroup.empty()) {
    way.push_back({.name = GetWorkgroup(location.workgroup).name, .container = true});
  }
  for (const Common::String& level : location.levels) {
    way.push_back({.name = level, .container = true});
  }
  // Only the entry itself is asked for: that it exists shows that its parents do.
  if (location.levels.size() > 1) {
    way.back() = GetSession(location.levels.front()).Stat(FilePath(location.levels).subspan(1));
  }

  auto entry = std::make_shared<NetworkEntry>(shared_from_this());
  for (FileInfo& step : way) {
    entry = std::make_shared<NetworkEntry>(std::move(entry), std::move(step));
  }
  return entry;
}

const Workgroup& NetworkView::GetWorkgroup(const Common::String& name) const {
  for (const Workgroup& workgroup : *workgroups_) {
    if (workgroup.name == name) {
      return workgroup;
    }
  }
  throw Common::Error(Errors::NotFound, Common::Format(u"There is no workgroup '{0}'.", name), QUARRIN_HERE);
}

FileSession& NetworkView::GetSession(const Common::String& host) {
  std::unique_ptr<FileSession>& session = sessions_[host];
  if (session == nullptr) {
    session = FindHost(host).second.source->Connect(credentials_);
  }
  return *session;
}

std::pair<const Workgroup&, const NetworkHost&> NetworkView::FindHost(const Common::String& name) const {
  for (const Workgroup& workgroup : *workgroups_) {
    for (const NetworkHost& host : workgroup.hosts) {
      if (host.name == name) {
        return {workgroup, host};
      }
    }
  }
  throw Common::Error(Errors::NotFound, Common::Format(u"There is no host '{0}'.", name), QUARRIN_HERE);
}

}  // namespace Host
