#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "por/model/item_processor.h"
#include "por/model/name_key.h"

// What the holders of arrays, composites and trait sets do alike with their vectors.
namespace Por::Detail {

template <typename T>
using OwnedItems = std::vector<std::unique_ptr<T>>;

// Goes by index, so that a processor which changes the collection leaves no iterator dangling.
template <typename T, typename Item>
void ProcessEach(const OwnedItems<T>& items, ItemProcessor<Item>& processor) {
  for (std::size_t index = 0; index < items.size(); ++index) {
    if (processor.Process(*items[index])) {
      return;
    }
  }
}

// In items sorted by name, the first one whose name is not before `name`.
template <typename Items>
auto FirstNotBefore(Items& items, const NameKey& name) {
  return std::partition_point(items.begin(), items.end(), [&](const auto& item) { return item->GetName() < name; });
}

template <typename Items, typename Iterator>
bool IsNamed(const Items& items, Iterator position, const NameKey& name) {
  return position != items.end() && (*position)->GetName() == name;
}

}  // namespace Por::Detail
