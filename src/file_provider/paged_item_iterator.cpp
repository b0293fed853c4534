#include "file_provider/paged_item_iterator.h"

#include <utility>

namespace QelFileItemProvider {

PagedItemIterator::PagedItemIterator(std::unique_ptr<ItemIterator> inner, std::uint32_t pageSize)
    : inner_(std::move(inner)), pageSize_(pageSize) {}

Common::Error PagedItemIterator::Next(std::unique_ptr<Vorel::Zat::Item>& item) {
  item.reset();
  if (IsPageFull()) {
    return Common::Success;
  }
  if (Common::Error error = inner_->Next(item); error.IsFailure()) {
    return error;
  }
  ++count_;
  hasMore_ = hasMore_ && item != nullptr;
  return Common::Success;
}

}  // namespace QelFileItemProvider
