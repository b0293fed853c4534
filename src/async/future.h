#pragma once

#include <memory>

namespace Async {

// A cell that one action fills and a later one reads. Copies share the cell, which starts as a value-initialised T.
// Nothing but the order of the actions guards it.
template <typename T>
class Future {
 public:
  // Never null.
  T* Value() const { return cell_.get(); }

 private:
  std::shared_ptr<T> cell_ = std::make_shared<T>();
};

}  // namespace Async
