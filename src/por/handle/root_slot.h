#pragma once

#include <memory>
#include <utility>

#include "por/model/unit.h"

namespace Por::Detail {

// Where a family of handles finds its root, so that one of them can replace it for all.
class RootSlot {
 public:
  const std::shared_ptr<const View::Unit>& GetRoot() const noexcept { return root_; }

  // The same root; null when it was given as read-only.
  const std::shared_ptr<Construction::Unit>& GetModifiableRoot() const noexcept { return modifiableRoot_; }

  void SetRoot(std::shared_ptr<const View::Unit> root) noexcept {
    root_ = std::move(root);
    modifiableRoot_.reset();
  }

  void SetModifiableRoot(std::shared_ptr<Construction::Unit> root) noexcept {
    root_ = root;
    modifiableRoot_ = std::move(root);
  }

 private:
  std::shared_ptr<const View::Unit> root_;
  std::shared_ptr<Construction::Unit> modifiableRoot_;
};

}  // namespace Por::Detail
