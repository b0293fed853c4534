#pragma once

#include <ctime>

namespace Common {

// mktime(), also where a zone changes its offset from UTC but not its daylight-saving flag, so that the flag cannot
// say which side of the change the fields mean. There mktime() fails or answers from what it converted before; here
// the answer depends on the fields and the zone alone:
// - A time that the clocks skip moves forward by the length of the skip, whatever the flag, as 02:30 becomes 03:30
//   where daylight-saving time begins at 02:00.
// - A time that the clocks show twice under the same flag keeps the offset that `fields` had (tm_gmtoff, where
//   tm_zone is set), if that is one of the two, and is otherwise the earlier.
// Where the flag marks the change, and where the fields show a time that comes once, mktime() answers.
//
// Like mktime(), it normalises `fields` and gives -1 with tm_wday unchanged where it cannot convert them.
std::time_t ConvertLocalTime(std::tm& fields) noexcept;

}  // namespace Common
