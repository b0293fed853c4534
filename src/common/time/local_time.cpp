#include "common/time/local_time.h"

#include <algorithm>
#include <optional>

#include <boost/container/static_vector.hpp>

namespace Common {
namespace {

// What the local clocks show at a moment: the offset from UTC and whether it is daylight-saving time.
struct LocalOffset {
  long seconds;
  bool daylightSaving;

  bool operator==(const LocalOffset&) const = default;
};

std::optional<LocalOffset> GetLocalOffset(std::time_t moment) noexcept {
  std::tm fields{};
  if (localtime_r(&moment, &fields) == nullptr) {
    return std::nullopt;
  }
  return LocalOffset{fields.tm_gmtoff, fields.tm_isdst > 0};
}

struct LocalMoment {
  std::time_t moment;
  LocalOffset offset;
};

constexpr std::size_t MostOffsets = 8;

// A local time counted as if it were UTC, the offsets in force near it, and the moments at which the clocks show it,
// earliest first.
struct WallTime {
  std::time_t seconds;
  boost::container::static_vector<LocalOffset, MostOffsets> offsets;
  boost::container::static_vector<LocalMoment, MostOffsets> moments;
};

// Zones stay within a day of UTC, so only the offsets in force within a day of `wall` can show it: those a little
// more than a day before and after it, and those that the moments which these give show, where a zone changes twice
// within those days.
WallTime FindWallTime(std::time_t wall) noexcept {
  constexpr std::time_t Reach = std::time_t{30} * 3600;
  WallTime found{wall, {}, {}};
  const auto add = [&offsets = found.offsets](std::time_t moment) {
    const std::optional<LocalOffset> offset = GetLocalOffset(moment);
    if (offset && std::ranges::find(offsets, *offset) == offsets.end()) {
      offsets.push_back(*offset);
    }
  };
  add(wall - Reach);
  add(wall + Reach);
  for (std::size_t index = 0; index < found.offsets.size() && found.offsets.size() < MostOffsets; ++index) {
    add(wall - found.offsets[index].seconds);
  }
  for (const LocalOffset& offset : found.offsets) {
    const std::time_t moment = wall - offset.seconds;
    if (GetLocalOffset(moment) == offset) {
      found.moments.push_back({moment, offset});
    }
  }
  std::ranges::sort(found.moments, {}, &LocalMoment::moment);
  return found;
}

// For a time that the clocks skip: the moment of that time moved out of the skip by the skip's length, or none where
// the daylight-saving flag marks the skip and the C library has found a moment. Fields that a step back took from a
// converted moment move back; all others move forward.
std::optional<std::time_t> MoveOutOfSkip(const WallTime& wall, const std::tm& requested, std::time_t from,
                                         bool converted) noexcept {
  if (wall.offsets.empty()) {
    return std::nullopt;
  }
  // The earliest moment that any of the offsets gives lies before the skip, so it shows the offset from before.
  const long largest = std::ranges::max(wall.offsets, {}, &LocalOffset::seconds).seconds;
  const std::optional<LocalOffset> before = GetLocalOffset(wall.seconds - largest);
  if (!before) {
    return std::nullopt;
  }
  const std::time_t moment = wall.seconds - before->seconds;
  const std::optional<LocalOffset> after = GetLocalOffset(moment);
  if (converted && after && after->daylightSaving != before->daylightSaving) {
    return std::nullopt;
  }
  // Only a conversion names the zone; fields that were set by hand come from no moment.
  if (requested.tm_zone != nullptr && after && after->seconds > before->seconds) {
    const std::optional<LocalOffset> fromOffset = GetLocalOffset(from);
    if (fromOffset && wall.seconds < from + fromOffset->seconds) {
      return wall.seconds - after->seconds;
    }
  }
  return moment;
}

// For a time that the clocks show more than once: the moment that the flag asks for where the moments differ in it,
// else the one with the offset that the fields had, else the earliest.
std::time_t ChooseAmongMoments(const WallTime& wall, const std::tm& requested) noexcept {
  const auto& moments = wall.moments;
  const auto withFlag = [&moments](bool daylightSaving) {
    return std::ranges::find(moments, daylightSaving,
                             [](const LocalMoment& each) { return each.offset.daylightSaving; });
  };
  if (requested.tm_isdst >= 0 && withFlag(true) != moments.end() && withFlag(false) != moments.end()) {
    return withFlag(requested.tm_isdst > 0)->moment;
  }
  // Only a conversion names the zone; fields that were set by hand have no offset.
  if (requested.tm_zone != nullptr) {
    const auto kept =
        std::ranges::find(moments, requested.tm_gmtoff, [](const LocalMoment& each) { return each.offset.seconds; });
    if (kept != moments.end()) {
      return kept->moment;
    }
  }
  return moments.front().moment;
}

}  // namespace

std::time_t ConvertLocalTime(std::tm& fields, std::time_t from) noexcept {
  const std::tm requested = fields;
  std::tm wallFields = fields;
  const std::time_t wall = timegm(&wallFields);
  const int unconverted = fields.tm_wday;
  const std::time_t converted = std::mktime(&fields);
  if (wall == -1 && wallFields.tm_wday == unconverted) {
    return converted;
  }
  const bool hasConverted = converted != -1 || fields.tm_wday != unconverted;
  const WallTime found = FindWallTime(wall);
  std::optional<std::time_t> chosen;
  if (found.moments.empty()) {
    chosen = MoveOutOfSkip(found, requested, from, hasConverted);
  } else if (found.moments.size() > 1) {
    chosen = ChooseAmongMoments(found, requested);
  } else if (!hasConverted) {
    chosen = found.moments.front().moment;
  }
  if (!chosen || localtime_r(&*chosen, &fields) == nullptr) {
    return converted;
  }
  return *chosen;
}

}  // namespace Common
