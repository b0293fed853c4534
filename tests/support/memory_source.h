#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "host/drivers/file_source.h"

namespace Testing {

// A host whose shares are held in memory. Set it up before the first request; any threads may then browse it.
class MemorySource final : public Host::FileSource {
 public:
  static constexpr std::int64_t ModificationTime = 1'700'000'000;

  // Adds "share/dir/file" and what leads to it. A path that ends in a slash is a container.
  void Add(Common::StringView path, std::uint64_t size = 0);

  // Adds the files "file0", "file1" and so on to `container`, in that order.
  void AddFiles(Common::StringView container, std::size_t count);

  // Those of each connection so far.
  std::vector<Common::Credentials> GetLogons() const;

  std::unique_ptr<Host::FileSession> Connect(const Common::Credentials& credentials) override;

  // Runs before each connection, query and listed entry, on the thread of the request. It may throw or block.
  std::function<void()> beforeCall = [] {};

 private:
  class Session;

  // By the container's path with its final slash; the host's own is empty.
  std::map<Common::String, std::vector<Host::FileInfo>> children_{{u"", {}}};
  mutable std::mutex mutex_;
  std::vector<Common::Credentials> logons_;  // Guarded by mutex_.
};

}  // namespace Testing
