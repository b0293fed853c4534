#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Testing {

// What the clocks of a zone do at one moment of its history.
struct ZoneChange {
  std::int64_t moment;
  // East of UTC.
  long offsetBefore;
  long offsetAfter;
  bool daylightSavingBefore;
  bool daylightSavingAfter;
};

// The names of the zones that the system's zone files describe, such as "Europe/Moscow"; none where it has no files.
std::vector<std::string> ListZones();

// Every change of offset or of daylight-saving flag that the zone file of `zone` records, in their order. Changes
// that a rule of the file makes after its last recorded moment are not among them.
std::vector<ZoneChange> ReadZoneChanges(const std::string& zone);

}  // namespace Testing
