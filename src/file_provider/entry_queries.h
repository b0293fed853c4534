#pragma once

#include <memory>

#include "file_provider/browsable_item.h"
#include "file_provider/vfs.h"

// The queries of an entry in the form that returns the answer and throws the driver's error.
namespace QelFileItemProvider {

using Entry = FileManagement::Addon::BrowsableItem;
using EntryEnumerator = FileManagement::Addon::BrowsableItemEnumerator;
using FileManagement::Addon::EntryKind;
using FileManagement::Addon::VfsBrowser;

// For example Ask(entry, &Entry::GetName).
template <typename Answer>
Answer Ask(const Entry& entry, Common::Error (Entry::*query)(Answer&) const) {
  Answer answer{};
  Common::ThrowIfFailed((entry.*query)(answer));
  return answer;
}

inline std::shared_ptr<Entry> GetEntry(VfsBrowser& browser, const Common::String& path) {
  std::shared_ptr<Entry> entry;
  Common::ThrowIfFailed(browser.GetItem(path, entry));
  return entry;
}

}  // namespace QelFileItemProvider
