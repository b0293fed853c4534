#pragma once

#include <memory>
#include <utility>

#include "common/non_copyable.h"

namespace Por {

// A position among the properties of a composite, which must outlive it. Copies share the position.
template <typename Property>
class PropertyIterator {
 public:
  class State : public Common::NonCopyable {
   public:
    // Null past the last property.
    virtual Property* Current() const = 0;
    // Called only while there is a current property.
    virtual void Next() = 0;
  };

  // The empty iterator, which is never valid.
  PropertyIterator() = default;
  explicit PropertyIterator(std::shared_ptr<State> state) : state_(std::move(state)) {}

  bool IsValid() const { return Current() != nullptr; }

  // Null when the iterator is not valid.
  Property* Current() const { return state_ ? state_->Current() : nullptr; }

  void Next() {
    if (IsValid()) {
      state_->Next();
    }
  }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace Por
