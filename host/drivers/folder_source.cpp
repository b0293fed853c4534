#include "host/drivers/folder_source.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>
#include <vector>

#include "common/scope_exit.h"
#include "common/text/format.h"
#include "host/drivers/descriptor.h"
#include "host/drivers/errors.h"
#include "host/drivers/file_name.h"
#include "host/drivers/sorted_listing.h"

namespace Host {
namespace {

using Status = struct stat;

Common::Error MakeSystemError(int number, const Common::ErrorLocation& location) {
  const Common::ErrorCode code = number == ENOENT   ? Errors::NotFound
                                 : number == EACCES ? Errors::AccessDenied
                                                    : Errors::OtherFailure;
  return {code, Common::Format(u"{0}.", std::generic_category().message(number)), location};
}

FileInfo MakeInfo(Common::String name, const Status& status) {
  return {.name = std::move(name),
          .container = S_ISDIR(status.st_mode),
          .size = S_ISREG(status.st_mode) ? static_cast<std::uint64_t>(status.st_size) : 0,
          .modificationTime = status.st_mtim.tv_sec};
}

// Something that is held open but cannot be read, so that it stays the same thing between a check and its use.
struct Node {
  Descriptor descriptor;
  Status status{};
};

// On failure errno tells why.
std::optional<Node> OpenNode(int directory, const char* name, int flags) {
  Node node{Descriptor(openat(directory, name, O_PATH | O_CLOEXEC | flags))};
  if (!node.descriptor.IsOpen() || fstat(node.descriptor.Get(), &node.status) != 0) {
    return std::nullopt;
  }
  return node;
}

// Ends in a slash. Empty when the system does not tell.
std::string GetRealPath(const Node& node) {
  std::error_code ignored;
  const auto path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(node.descriptor.Get()), ignored);
  return path / "";
}

// A position in a share, which moves down one name at a time and never leaves the share's folder.
class ShareWalk {
 public:
  explicit ShareWalk(const std::filesystem::path& folder) {
    MoveTo(OpenNode(AT_FDCWD, folder.c_str(), O_DIRECTORY));
    root_ = GetRealPath(current_);
  }

  const Status& GetStatus() const { return current_.status; }

  void Enter(const Common::String& name) {
    if (!IsPlainName(name)) {
      throw MakeSystemError(ENOENT, QUARRIN_HERE);
    }
    MoveTo(OpenChild(EncodeFileName(name).c_str()));
  }

  std::vector<FileInfo> List() const {
    Descriptor readable(openat(current_.descriptor.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    DIR* const directory = readable.IsOpen() ? fdopendir(readable.Get()) : nullptr;
    if (directory == nullptr) {
      throw MakeSystemError(errno, QUARRIN_HERE);
    }
    readable.Release();
    const Common::ScopeExit close([&] { closedir(directory); });

    std::vector<FileInfo> entries;
    while (const char* const bytes = ReadName(directory)) {
      Common::String name = DecodeFileName(bytes);
      if (!IsPlainName(name)) {
        continue;
      }
      if (const std::optional<Node> child = OpenChild(bytes)) {
        entries.push_back(MakeInfo(std::move(name), child->status));
      } else if (errno != ENOENT) {
        throw MakeSystemError(errno, QUARRIN_HERE);
      }
    }
    return entries;
  }

 private:
  // Null after the last.
  static const char* ReadName(DIR* directory) {
    errno = 0;
    const dirent* const entry = readdir(directory);
    if (entry == nullptr && errno != 0) {
      throw MakeSystemError(errno, QUARRIN_HERE);
    }
    return entry != nullptr ? entry->d_name : nullptr;
  }

  // On failure errno tells why. Every link that is not followed gives ENOENT, so it tells nothing of what is outside.
  std::optional<Node> OpenChild(const char* name) const {
    std::optional<Node> child = OpenNode(current_.descriptor.Get(), name, O_NOFOLLOW);
    if (child && S_ISLNK(child->status.st_mode)) {
      child = OpenNode(current_.descriptor.Get(), name, 0);
      if (!child || !IsInShare(*child) || HasPassed(*child)) {
        child.reset();
        errno = ENOENT;
      }
    }
    return child;
  }

  bool IsInShare(const Node& node) const { return !root_.empty() && GetRealPath(node).starts_with(root_); }

  bool HasPassed(const Node& node) const {
    return std::find(way_.begin(), way_.end(), std::pair(node.status.st_dev, node.status.st_ino)) != way_.end();
  }

  void MoveTo(std::optional<Node> node) {
    if (!node) {
      throw MakeSystemError(errno, QUARRIN_HERE);
    }
    current_ = std::move(*node);
    way_.emplace_back(current_.status.st_dev, current_.status.st_ino);
  }

  std::string root_;
  Node current_;
  std::vector<std::pair<dev_t, ino_t>> way_;  // From the share's folder to the current node.
};

class FolderSession final : public FileSession {
 public:
  explicit FolderSession(std::shared_ptr<const ShareFolders> shares) : shares_(std::move(shares)) {}

  FileInfo Stat(FilePath path) override { return MakeInfo(path.back(), WalkTo(path).GetStatus()); }

  std::unique_ptr<FileListing> List(FilePath path) override {
    return MakeSortedListing(path.empty() ? ListShares() : WalkTo(path).List());
  }

 private:
  // A share whose folder has gone is listed all the same, as a server would.
  std::vector<FileInfo> ListShares() const {
    std::vector<FileInfo> shares;
    for (const auto& [name, folder] : *shares_) {
      const std::optional<Node> node = OpenNode(AT_FDCWD, folder.c_str(), O_DIRECTORY);
      shares.push_back(node ? MakeInfo(name, node->status) : FileInfo{.name = name, .container = true});
    }
    return shares;
  }

  ShareWalk WalkTo(FilePath path) const {
    const auto share = shares_->find(path.front());
    if (share == shares_->end()) {
      throw Common::Error(Errors::NotFound, Common::Format(u"There is no share '{0}'.", path.front()), QUARRIN_HERE);
    }
    ShareWalk walk(share->second);
    for (const Common::String& name : path.subspan(1)) {
      walk.Enter(name);
    }
    return walk;
  }

  const std::shared_ptr<const ShareFolders> shares_;
};

class FolderSource final : public FileSource {
 public:
  explicit FolderSource(ShareFolders shares) : shares_(std::make_shared<ShareFolders>(std::move(shares))) {}

  std::unique_ptr<FileSession> Connect(const Common::Credentials& /*credentials*/) override {
    return std::make_unique<FolderSession>(shares_);
  }

 private:
  const std::shared_ptr<const ShareFolders> shares_;
};

}  // namespace

std::shared_ptr<FileSource> MakeFolderSource(ShareFolders shares) {
  return std::make_shared<FolderSource>(std::move(shares));
}

}  // namespace Host
