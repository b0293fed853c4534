#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "common/non_copyable.h"
#include "common/text/string.h"
#include "records/credentials.h"

// What a driver must know of one host. Failures are thrown as Common::Error.
namespace Host {

// A share, a directory or a file.
struct FileInfo {
  Common::String name{};
  bool container = false;
  std::uint64_t size = 0;
  std::int64_t modificationTime = 0;  // Seconds since 1970.
};

// The share and the names below it; empty for the host itself. It comes from an item key, so a name may be anything
// without a slash, ".." included.
using FilePath = std::span<const Common::String>;

class FileListing : public Common::NonCopyable {
 public:
  // Nothing after the last.
  virtual std::optional<FileInfo> Next() = 0;
};

// A host as one request sees it. It is used by one thread at a time, and outlives its listings.
class FileSession : public Common::NonCopyable {
 public:
  // `path` is not empty.
  virtual FileInfo Stat(FilePath path) = 0;
  virtual std::unique_ptr<FileListing> List(FilePath path) = 0;
};

class FileSource : public Common::NonCopyable {
 public:
  // Called from any thread, at most once per request. An empty user name is a guest's.
  virtual std::unique_ptr<FileSession> Connect(const Common::Credentials& credentials) = 0;
};

}  // namespace Host
