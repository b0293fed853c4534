#pragma once

#include <cstdint>
#include <memory>

#include "items/item_iterator.h"

namespace QelFileItemProvider {

inline constexpr std::uint32_t ItemsPerPage = 100;

// Reports an end whenever a page is full, and goes on after ResetPage().
class PagedItemIterator final : public Vorel::Qel::ItemIterator {
 public:
  PagedItemIterator(std::unique_ptr<ItemIterator> inner, std::uint32_t pageSize);

  Common::Error Next(std::unique_ptr<Vorel::Zat::Item>& item) override;

  bool IsPageFull() const { return count_ == pageSize_; }
  void ResetPage() { count_ = 0; }

  // True until the inner iterator has reported its end, so the last page may be empty.
  bool HasMore() const { return hasMore_; }

 private:
  const std::unique_ptr<ItemIterator> inner_;
  const std::uint32_t pageSize_;
  std::uint32_t count_ = 0;
  bool hasMore_ = true;
};

}  // namespace QelFileItemProvider
