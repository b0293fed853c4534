#include "records/plain/activity_origin.h"

namespace Serialization {

Serializer& Serialize(Serializer& serializer, const Tol::ActivityOrigin& origin) {
  return serializer.WriteGuid("ParentProcess", origin.parentProcess).WriteGuid("ParentActivity", origin.parentActivity);
}

}  // namespace Serialization
