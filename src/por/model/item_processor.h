#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "common/non_copyable.h"
#include "por/model/fwd.h"

namespace Por {

// The callback through which arrays, composites and trait sets hand out their members. ForEach, Find and At below take
// a lambda instead.
template <typename T>
class ItemProcessor : public Common::NonCopyable {
 public:
  // Returns true to stop the iteration. The item is only promised to live during the call.
  virtual bool Process(T& item) = 0;
};

// A processor over a function that returns either true to stop, or nothing.
template <typename T, typename F>
class FunctionProcessor final : public ItemProcessor<T> {
 public:
  explicit FunctionProcessor(F function) : function_(std::forward<F>(function)) {}

  bool Process(T& item) override {
    if constexpr (std::is_void_v<std::invoke_result_t<F&, T&>>) {
      function_(item);
    } else {
      stopped_ = function_(item);
    }
    return stopped_;
  }

  bool HasStopped() const { return stopped_; }

 private:
  F function_;
  bool stopped_ = false;
};

template <typename T, typename F>
FunctionProcessor<T, F> MakeProcessor(F&& function) {
  return FunctionProcessor<T, F>(std::forward<F>(function));
}

// What a collection hands out: items of its own layer, or read-only ones when it is const.
template <typename Collection>
using ItemOf =
    std::conditional_t<std::is_const_v<Collection>, typename Collection::ConstItem, typename Collection::Item>;

// Calls `function` for each element, property or trait. Returns whether it stopped the walk.
template <typename Collection, typename F>
bool ForEach(Collection& collection, F&& function) {
  auto processor = MakeProcessor<ItemOf<Collection>>(function);
  collection.ForEach(processor);
  return processor.HasStopped();
}

// Calls `function` for each trait of that name. Returns whether it stopped the walk.
template <typename Traits, typename F>
bool ForEachNamed(const Traits& traits, const NameKey& name, F&& function) {
  auto processor = MakeProcessor<const View::Trait>(function);
  traits.Find(name, processor);
  return processor.HasStopped();
}

// Calls `function` for the property of that name. Returns whether there is one.
template <typename Composite, typename F>
bool Find(Composite& composite, const NameKey& name, F&& function) {
  auto processor = MakeProcessor<ItemOf<Composite>>(function);
  return composite.Find(name, processor);
}

// Calls `function` for the element at `index`. Returns whether it answered true.
template <typename Array, typename F>
bool At(Array& array, std::size_t index, F&& function) {
  auto processor = MakeProcessor<ItemOf<Array>>(function);
  array.At(index, processor);
  return processor.HasStopped();
}

}  // namespace Por
