#pragma once

#include <memory>
#include <vector>

namespace Serialization {

// One fact about a class or a property, such as its type name or that it is stored obscured. The three UTF-8 texts are
// static and never copied.
struct MetaInfoTrait {
  static constexpr const char* StringValue = "StringValue";
  static constexpr const char* NilValue = "NilValue";

  const char* name = "";
  const char* kind = NilValue;  // The text of StringValue or of NilValue.
  const char* value = "";       // Read only for StringValue.
};

// By the three texts, wherever they are stored. A null text counts as empty.
bool operator==(const MetaInfoTrait& left, const MetaInfoTrait& right);

// The traits of one class or one property. Null and empty both mean that there are none.
using MetaInfo = std::shared_ptr<const std::vector<MetaInfoTrait>>;

}  // namespace Serialization
