#pragma once

#include <memory>

#include "common/error/error.h"
#include "items/item.h"

namespace Vorel::Qel {

// A source of items, used by one thread at a time.
class ItemIterator : public Common::NonCopyable {
 public:
  // Success with a null item is the end.
  virtual Common::Error Next(std::unique_ptr<Zat::Item>& item) = 0;
};

}  // namespace Vorel::Qel
