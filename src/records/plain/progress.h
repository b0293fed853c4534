#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/text/string.h"
#include "records/serialization/unit_conversion.h"  // IWYU pragma: export

namespace Core {

// How much of some work was done at one moment. It is stamped with the time at which it is made.
class Progress {
 public:
  Progress();
  Progress(std::uint32_t total, std::uint32_t current, Common::String message,
           std::vector<std::uint8_t> applicationData = {});

  std::uint32_t GetTotal() const { return total_; }
  std::uint32_t GetCurrent() const { return current_; }
  const Common::String& GetMessage() const { return message_; }

  // Opaque bytes of the reporting application; null when there are none.
  const std::uint8_t* GetApplicationData() const {
    return applicationData_.empty() ? nullptr : applicationData_.data();
  }
  std::size_t GetApplicationDataSize() const { return applicationData_.size(); }

  // Seconds since 1970 in UTC.
  std::int64_t GetTimestamp() const { return timestamp_; }

 private:
  std::uint32_t total_;
  std::uint32_t current_;
  Common::String message_;
  std::vector<std::uint8_t> applicationData_;
  std::int64_t timestamp_;
};

}  // namespace Core

namespace Serialization {

template <>
struct ClassDescription<Core::Progress> {
  static constexpr const char* TypeName = "Core::Progress";
  static constexpr std::uint64_t Version = 1;
};

Serializer& Serialize(Serializer& serializer, const Core::Progress& progress);

}  // namespace Serialization
