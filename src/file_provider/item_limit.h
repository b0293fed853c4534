#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "items/item_iterator.h"

// The two ends of a listing each stop it, quietly, after a number of items.

namespace QelFileItemProvider {

inline constexpr std::uint32_t MaxListedItems = 5000;

// Ends after `limit` results of any kind, without asking the inner iterator again.
class RestrainingItemIterator final : public Vorel::Qel::ItemIterator {
 public:
  RestrainingItemIterator(std::uint32_t limit, std::unique_ptr<ItemIterator> inner)
      : limit_(limit), inner_(std::move(inner)) {}

  Common::Error Next(std::unique_ptr<Vorel::Zat::Item>& item) override {
    item.reset();
    if (count_ == limit_) {
      return Common::Success;
    }
    ++count_;
    return inner_->Next(item);
  }

 private:
  const std::uint32_t limit_;
  const std::unique_ptr<ItemIterator> inner_;
  std::uint32_t count_ = 0;
};

}  // namespace QelFileItemProvider

namespace Vorel::Zat {

// Passes `limit` items on to a borrowed consumer and refuses the next.
class RestrainingItemConsumer final : public ItemConsumer {
 public:
  RestrainingItemConsumer(std::uint32_t limit, ItemConsumer& inner) : limit_(limit), inner_(inner) {}

  bool Consume(std::unique_ptr<Item>& item) override {
    if (count_ == limit_) {
      return true;
    }
    ++count_;
    std::unique_ptr<Item> taken = std::move(item);
    return inner_.Consume(taken);
  }

 private:
  const std::uint32_t limit_;
  std::uint32_t count_ = 0;
  ItemConsumer& inner_;
};

}  // namespace Vorel::Zat
