#include "records/plain/activity_time_period.h"

namespace Serialization {
namespace {

constexpr MetaInfoTrait InSeconds[] = {TextTrait("Measure", "seconds")};

EntryInfo Describe(const char* name) {
  static const PropertyMetaInfo properties = {
      {"CreationTime", MakeMetaInfo(InSeconds)},
      {"StartTime", MakeMetaInfo(InSeconds)},
      {"FinishTime", MakeMetaInfo(InSeconds)},
  };
  return EntryInfo(name, /*classVersion=*/0, /*classTraits=*/nullptr, FindPropertyTraits(properties, name));
}

}  // namespace

Serializer& Serialize(Serializer& serializer, const Tol::ActivityTimePeriod& period) {
  return serializer.WriteInt64(Describe("CreationTime"), period.creationTime)
      .WriteInt64(Describe("StartTime"), period.startTime)
      .WriteInt64(Describe("FinishTime"), period.finishTime);
}

}  // namespace Serialization
