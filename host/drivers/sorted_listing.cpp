/*
 * Sorts the entries by name once, when the listing is made, and then moves them out one at a time.
 */
#include "host/drivers/sorted_listing.h"

#include <algorithm>
#include <utility>

namespace Host {
namespace {

class SortedListing final : public FileListing {
 public:
  explicit SortedListing(std::vector<FileInfo> entries) : entries_(std::move(entries)) {
    std::sort(entries_.begin(), entries_.end(),
              [](const FileInfo& left, const FileInfo& right) { return left.name < right.name; });
  }

  std::optional<FileInfo> Next() override {
    // At the end next_ stays where it is, so further calls return nothing again.
    if (next_ == entries_.size()) {
      return std::nullopt;
    }
    return std::move(entries_[next_++]);
  }

 private:
  std::vector<FileInfo> entries_;
  std::size_t next_ = 0;
};

}  // namespace

std::unique_ptr<FileListing> MakeSortedListing(std::vector<FileInfo> entries) {
  return std::make_unique<SortedListing>(std::move(entries));
}

}  // namespace Host
