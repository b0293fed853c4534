#pragma once

#include <string>

#include "common/non_copyable.h"
#include "common/system/guid.h"
#include "common/text/string.h"

namespace Vorel::Zat {

struct ItemKeyTag {
  Common::Guid id;  // Empty when the tag's name is not the text of a GUID.
  std::string value;
};

class ItemKeyTagConsumer : public Common::NonCopyable {
 public:
  // True ends the walk.
  virtual bool Consume(const ItemKeyTag& tag) = 0;
};

// Identifies an item. The host stores keys, and all three fields are compared exactly.
struct ItemKey {
  // Hands the tags of the primary key to `consumer`, in order. A tag without its braces ends the walk.
  void VisitTags(ItemKeyTagConsumer& consumer) const;

  friend bool operator==(const ItemKey&, const ItemKey&) = default;

  Common::String localId{};  // Names the item within its provider.
  std::string itemType{};
  // Tags written as #name{value}, in which a literal '#', '{' or '}' is doubled. Only the host makes keys with tags.
  std::string primaryKey{};
};

}  // namespace Vorel::Zat
