/*
 * Serves a tree of files from a map that leads from each container's path to its entries. Add()
 * fills the map, Connect() records the logon and hands out a session, and the session looks up
 * containers for Stat() and List(). Sessions and listings refer to the source instead of copying
 * from it, so it must outlive them.
 */
#include "tests/support/memory_source.h"

#include <algorithm>

#include "common/text/format.h"
#include "host/drivers/errors.h"

namespace Testing {
namespace {

using Files = std::vector<Host::FileInfo>;

Common::Error MakeNotFoundError() {
  return {Host::Errors::NotFound, u"There is no such file or folder.", QUARRIN_HERE};
}

class Listing final : public Host::FileListing {
 public:
  Listing(const MemorySource& source, const Files& files) : source_(source), files_(files) {}

  std::optional<Host::FileInfo> Next() override {
    // Also runs before the call that finds the end, so listing three files takes four calls.
    source_.beforeCall();
    return next_ < files_.size() ? std::optional(files_[next_++]) : std::nullopt;
  }

 private:
  const MemorySource& source_;
  const Files& files_;
  std::size_t next_ = 0;
};

}  // namespace

class MemorySource::Session final : public Host::FileSession {
 public:
  explicit Session(const MemorySource& source) : source_(source) {}

  Host::FileInfo Stat(Host::FilePath path) override {
    // The path needs at least one level, as its last is looked up among the children of the rest.
    for (const Host::FileInfo& file : ChildrenOf(path.first(path.size() - 1))) {
      if (file.name == path.back()) {
        return file;
      }
    }
    throw MakeNotFoundError();
  }

  std::unique_ptr<Host::FileListing> List(Host::FilePath path) override {
    return std::make_unique<Listing>(source_, ChildrenOf(path));
  }

 private:
  const Files& ChildrenOf(Host::FilePath path) const {
    source_.beforeCall();
    Common::String key;
    for (const Common::String& level : path) {
      key += level + u'/';
    }
    const auto found = source_.children_.find(key);
    if (found == source_.children_.end()) {
      throw MakeNotFoundError();
    }
    return found->second;
  }

  const MemorySource& source_;
};

void MemorySource::Add(Common::StringView path, std::uint64_t size) {
  for (std::size_t start = 0; start < path.size();) {
    const std::size_t end = std::min(path.find(u'/', start), path.size());
    const bool container = end < path.size();
    // "share/dir/file" puts "share" under "", "dir" under "share/" and "file" under "share/dir/".
    // A container is entered in its parent only when its own key is new, so a second file beside
    // the first does not list "dir" twice.
    if (!container || children_.try_emplace(Common::String(path.substr(0, end + 1))).second) {
      children_[Common::String(path.substr(0, start))].push_back(
          {Common::String(path.substr(start, end - start)), container, container ? 0 : size, ModificationTime});
    }
    start = end + 1;
  }
}

void MemorySource::AddFiles(Common::StringView container, std::size_t count) {
  // The container needs its final slash, as the names are appended directly.
  Add(container);
  for (std::size_t i = 0; i < count; ++i) {
    Add(Common::Format(u"{0}file{1}", container, i), i);
  }
}

std::vector<Common::Credentials> MemorySource::GetLogons() const {
  const std::lock_guard lock(mutex_);
  return logons_;
}

std::unique_ptr<Host::FileSession> MemorySource::Connect(const Common::Credentials& credentials) {
  // Comes before the lock, so a hook that blocks does not hold up GetLogons(), and one that throws
  // leaves no logon behind.
  beforeCall();
  const std::lock_guard lock(mutex_);
  logons_.push_back(credentials);
  return std::make_unique<Session>(*this);
}

}  // namespace Testing
