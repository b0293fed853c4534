#include "records/plain/progress.h"

#include <ctime>
#include <utility>

namespace Core {

Progress::Progress() : Progress(0, 0, {}) {}

Progress::Progress(std::uint32_t total, std::uint32_t current, Common::String message,
                   std::vector<std::uint8_t> applicationData)
    : total_(total),
      current_(current),
      message_(std::move(message)),
      applicationData_(std::move(applicationData)),
      timestamp_(std::time(nullptr)) {}

}  // namespace Core

namespace Serialization {

Serializer& Serialize(Serializer& serializer, const Core::Progress& progress) {
  const std::uint8_t* const data = progress.GetApplicationData();
  return serializer.WriteUInt32("Total", progress.GetTotal())
      .WriteUInt32("Current", progress.GetCurrent())
      .WriteString("Message", progress.GetMessage())
      .WriteBlob("ApplicationData", {data, data + progress.GetApplicationDataSize()})
      .WriteInt64("Timestamp", progress.GetTimestamp());
}

}  // namespace Serialization
