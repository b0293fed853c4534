#include "por/serialize/meta_info.h"

#include "common/text/string.h"

namespace Serialization {

bool operator==(const MetaInfoTrait& left, const MetaInfoTrait& right) {
  using Common::ViewOf;
  return ViewOf(left.name) == ViewOf(right.name) && ViewOf(left.kind) == ViewOf(right.kind) &&
         ViewOf(left.value) == ViewOf(right.value);
}

}  // namespace Serialization
