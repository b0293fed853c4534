#pragma once

#include <ctime>

namespace Common {

// mktime(), except that where the clocks skip a time or show it twice, the answer depends on the fields and the zone
// alone, not on what mktime() converted before. The offset that `fields` had counts only where a conversion set it:
// tm_zone is set and tm_gmtoff holds it.
// - A time that the clocks show once: mktime()'s answer, or that moment where mktime() finds none.
// - A time that the clocks skip, where the daylight-saving flag is the same on both sides, moves out of the skip by
//   its length: back where `fields` have the offset from after the skip, as those of a step back from there do, so
//   that 02:30 becomes 01:30 where the clocks go from 02:00 to 03:00; forward otherwise, as for a step forward and for
//   fields set by hand, so that 02:30 becomes 03:30. Where the flag differs, mktime()'s answer, which follows the
//   flag of `fields` or, where that is unknown, a guess; where mktime() finds none, as where the flag is the same.
// - A time that the clocks show twice: the moment with the flag of `fields` where the two differ in it; otherwise the
//   one with the offset that `fields` had, if that is one of them; otherwise the earlier. So with the flag unknown,
//   fields set by hand to 02:30 on the night that daylight-saving time ends give the first 02:30.
//
// Like mktime(), it normalises `fields` and gives -1 with tm_wday unchanged where it cannot convert them.
std::time_t ConvertLocalTime(std::tm& fields) noexcept;

}  // namespace Common
