#pragma once

#include <ctime>

namespace Common {

// mktime(), except that where the clocks skip a time or show it twice, the answer depends on the fields and the zone
// alone, not on what mktime() converted before. Where a conversion set `fields` (tm_zone is set), `from` is the moment
// that it converted, and tm_gmtoff its offset; fields set by hand have neither.
// - A time that the clocks show once: mktime()'s answer, or that moment where mktime() finds none.
// - A time that the clocks skip, where the daylight-saving flag is the same on both sides, moves out of the skip by
//   its length: back where `fields` show an earlier local time than `from` did, as after a step back, so that 02:30
//   becomes 01:30 where the clocks go from 02:00 to 03:00; forward otherwise, as after a step forward and for fields
//   set by hand, so that 02:30 becomes 03:30. Where the flag differs, mktime()'s answer, which follows the flag of
//   `fields` or, where that is unknown, is a guess; where mktime() finds none, as where the flag is the same.
// - A time that the clocks show twice: the moment with the flag of `fields` where the two differ in it; otherwise the
//   one with the offset that `fields` had, if that is one of them; otherwise the earlier. So with the flag unknown,
//   fields set by hand to 02:30 on the night that daylight-saving time ends give the first 02:30.
//
// Like mktime(), it normalises `fields` and gives -1 with tm_wday unchanged where it cannot convert them.
std::time_t ConvertLocalTime(std::tm& fields, std::time_t from) noexcept;

}  // namespace Common
