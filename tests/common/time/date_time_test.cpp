#include "common/time/date_time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/assertion_recorder.h"
#include "tests/support/scoped_berlin_time.h"
#include "tests/support/scoped_local_zone.h"
#include "tests/support/zone_files.h"

namespace Common {
namespace {

using enum DateTimeKind;

constexpr std::int64_t NewYear2024 = 1704067200;

std::string Show(const DateTime& value) {
  if (!value.IsValid()) {
    return "invalid";
  }
  std::array<char, 96> text{};
  std::snprintf(text.data(), text.size(), "%d-%02d-%02d %02d:%02d:%02d.%d", value.GetYear(), value.GetMonth(),
                value.GetDay(), value.GetHour(), value.GetMinute(), value.GetSecond(), value.GetNanoseconds());
  return text.data();
}

TEST(DateTime, IsValidWithinItsRangeOnly) {
  EXPECT_EQ(Show(DateTime::MinValue), "1601-01-01 00:00:00.0");
  EXPECT_EQ(Show(DateTime::MaxValue), "29229671-12-31 23:59:59.999999999");
  for (const std::int64_t seconds : {-11644473601, 922337189107200, INT64_MIN, INT64_MAX}) {
    EXPECT_FALSE(DateTime(Utc, seconds).IsValid()) << seconds;
  }
}

TEST(DateTime, NowIsTheWallClockInMilliseconds) {
  const auto clock = [] { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); };
  const std::time_t before = clock();
  const DateTime now = DateTime::NowUtc();
  EXPECT_GE(now.GetSecondsSince1970(), before);
  EXPECT_LE(now.GetSecondsSince1970(), clock());
  EXPECT_EQ(now.GetNanoseconds() % 1000000, 0);
  EXPECT_EQ(now.GetKind(), Utc);
}

TEST(DateTime, SetFieldsReplacesTheValueAndCarriesOver) {
  const struct {
    int year, month, day, hour, minute, second;
    std::int64_t nanoseconds;
    const char* shown;
  } cases[] = {
      {2023, 14, 1, 0, 0, 0, 5, "2024-02-01 00:00:00.5"},
      {2024, 0, 1, 0, 0, 0, 0, "2023-12-01 00:00:00.0"},
      {2024, 3, 0, 0, 0, 0, 0, "2024-02-29 00:00:00.0"},
      {2024, 1, 1, 25, -61, 60, -1, "2024-01-01 23:59:59.999999999"},
      {1969, 12, 31, 23, 59, 59, 0, "1969-12-31 23:59:59.0"},
      {1600, 12, 31, 23, 59, 59, 0, "invalid"},
      {INT_MIN, 1, 1, 0, 0, 0, 0, "invalid"},
      {INT_MAX, INT_MAX, 1, 0, 0, 0, 2000000000, "invalid"},
      {INT_MAX, 1, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT64_MAX, "invalid"},
  };
  for (const auto& row : cases) {
    for (DateTime value : {DateTime(Utc, 0, 700), DateTime(Utc, DateTime::InvalidSeconds)}) {
      value.SetFields(row.year, row.month, row.day, row.hour, row.minute, row.second, row.nanoseconds, 0);
      EXPECT_EQ(Show(value), row.shown);
    }
  }
}

TEST(DateTime, AdditionCarriesInBothDirections) {
  const std::pair<std::function<void(DateTime&)>, const char*> cases[] = {
      {[](DateTime& value) { value.AddNanoseconds(-1); }, "2023-12-31 23:59:59.999999999"},
      {[](DateTime& value) { value.AddNanoseconds(1000000007, false); }, "2024-01-01 00:00:01.7"},
      {[](DateTime& value) { value.AddSeconds(-86401); }, "2023-12-30 23:59:59.0"},
      {[](DateTime& value) { value.AddMinutes(1501); }, "2024-01-02 01:01:00.0"},
      {[](DateTime& value) { value.AddHours(-25); }, "2023-12-30 23:00:00.0"},
      {[](DateTime& value) { value.AddDays(366, 0); }, "2025-01-01 00:00:00.0"},
      {[](DateTime& value) { value.AddDays(INT64_MAX, 0); }, "invalid"},
      {[](DateTime& value) { value.AddHours(INT64_MIN); }, "invalid"},
      {[](DateTime& value) { value.AddSeconds(INT64_MAX); }, "invalid"},
  };
  for (const auto& [add, shown] : cases) {
    DateTime value(Utc, NewYear2024);
    add(value);
    EXPECT_EQ(Show(value), shown);
  }
}

TEST(DateTime, AddsMoreDaysThanTheCLibraryCan) {
  // The starts cover every day of leap and common years, and the ends of centuries and of a 400-year cycle.
  constexpr std::int64_t Cycles = 20000 * std::int64_t{146097};
  for (const std::int64_t firstSecond : {std::int64_t{946684800} + 3723, std::int64_t{4102444800}}) {
    for (std::int64_t day = -2; day < 800; ++day) {
      const std::int64_t start = firstSecond + day * 86400;
      DateTime value(Utc, start);
      value.AddDays(Cycles, 0);
      ASSERT_EQ(value.GetSecondsSince1970(), start + Cycles * 86400);
      value.AddDays(-Cycles - 1, 0);
      ASSERT_EQ(value.GetSecondsSince1970(), start - 86400);
    }
  }
}

TEST(DateTime, InvalidValueStaysInvalid) {
  DateTime value = DateTime::MaxValue;
  value.AddNanoseconds(1);
  value.AddNanoseconds(5);
  value.AddSeconds(1);
  value.AddMinutes(1);
  value.AddHours(1);
  value.AddDays(1, 0);
  value.Recompute();
  EXPECT_FALSE(value.IsValid());
  EXPECT_EQ(value.GetNanoseconds(), 0);

  const Testing::AssertionRecorder assertions;
  EXPECT_EQ(value.GetYear(), 1900);
  EXPECT_EQ(value.GetSecond(), 0);
  EXPECT_THAT(assertions.Conditions(), testing::ElementsAre("IsValid()", "IsValid()"));
}

TEST(DateTime, LocalFieldsFollowDaylightSavingTime) {
  const Testing::ScopedBerlinTime zone;
  EXPECT_EQ(Show(DateTime(Local, NewYear2024)), "2024-01-01 01:00:00.0");
  EXPECT_EQ(Show(DateTime(DateTimeKind{7}, NewYear2024)), "2024-01-01 00:00:00.0");

  DateTime noon(Local, 0);
  noon.SetFields(2024, 3, 30, 12, 0, 0, 0, DateTime::DaylightSavingUnknown);
  DateTime later = noon;
  later.AddHours(24);
  EXPECT_EQ(Show(later), "2024-03-31 13:00:00.0");
  later = noon;
  later.AddDays(1, DateTime::DaylightSavingUnknown);
  EXPECT_EQ(later.GetSecondsSince1970() - noon.GetSecondsSince1970(), 23 * 3600);

  DateTime twice(Local, 0);
  twice.SetFields(2024, 10, 27, 2, 30, 0, 0, 1);
  EXPECT_EQ(twice.GetSecondsSince1970(), 1729989000);
  twice.Recompute(0);
  EXPECT_EQ(twice.GetSecondsSince1970(), 1729992600);
}

TEST(DateTime, LocalTimesWhereAZoneChangesItsOffsetButNotItsFlag) {
  const auto setFields = [](int daylightSaving) {
    return [daylightSaving](DateTime& value) { value.SetFields(1986, 1, 1, 0, 5, 0, 0, daylightSaving); };
  };
  const auto addDays = [](std::int64_t amount, int daylightSaving) {
    return [amount, daylightSaving](DateTime& value) { value.AddDays(amount, daylightSaving); };
  };
  const auto addHours = [](std::int64_t amount) { return [amount](DateTime& value) { value.AddHours(amount); }; };
  const auto addMinutes = [](std::int64_t amount) { return [amount](DateTime& value) { value.AddMinutes(amount); }; };
  const auto addSeconds = [](std::int64_t amount) { return [amount](DateTime& value) { value.AddSeconds(amount); }; };
  const struct {
    const char* zone;
    std::int64_t start;
    std::function<void(DateTime&)> change;
    std::int64_t expected;
  } cases[] = {
      // Skipped: 22:00 to 23:00 on 2023-03-25, 00:00 to 00:15 on 1986-01-01, and the whole of 2011-12-30. A step
      // forward into the skip lands after it, and a step back before it.
      {"America/Nuuk", 1679788800, addHours(1), 1679792400},
      {"America/Nuuk", 1679792400, addHours(-1), 1679788800},
      {"America/Nuuk", 1679792400, addSeconds(-1), 1679792399},
      {"Asia/Kathmandu", 504898200, addHours(1), 504901800},
      {"Asia/Kathmandu", 504901800, addMinutes(-5), 504901500},
      {"Asia/Kathmandu", 0, setFields(DateTime::DaylightSavingUnknown), 504902100},
      {"Asia/Kathmandu", 0, setFields(0), 504902100},
      {"Pacific/Apia", 1325235600, addHours(1), 1325239200},
      {"Pacific/Apia", 1325239200, addSeconds(-1), 1325239199},
      {"Pacific/Apia", 1325196000, addDays(1, DateTime::DaylightSavingUnknown), 1325282400},
      {"Pacific/Apia", 1325196000, addDays(1, 0), 1325282400},
      {"Pacific/Apia", 1325196000, addDays(1, 1), 1325282400},
      {"Pacific/Apia", 1325282400, addDays(-1, DateTime::DaylightSavingUnknown), 1325196000},
      {"Pacific/Apia", 1325282400, addDays(-1, 0), 1325196000},
      {"Pacific/Apia", 1325282400, addDays(-1, 1), 1325196000},
      {"Pacific/Apia", 1325282400, addHours(-24), 1325196000},
      // Skipped: the whole of 1994-12-31, and of 1993-08-21.
      {"Pacific/Kiritimati", 788911200, addDays(-1, DateTime::DaylightSavingUnknown), 788824800},
      {"Pacific/Kwajalein", 745977600, addDays(-1, DateTime::DaylightSavingUnknown), 745891200},
      // Skipped: 02:00 to 03:00 on 2011-03-27, in standard time on both sides. The offset after it, +04, was that of
      // the summer before, and the offset before it, +03, that of the years from 2014 on: a step into the skip from
      // either keeps the direction in which it goes.
      {"Europe/Moscow", 1301180400, addSeconds(-1), 1301180399},
      {"Europe/Moscow", 1301180400, addMinutes(-30), 1301178600},
      {"Europe/Moscow", 1278109800, addDays(267, DateTime::DaylightSavingUnknown), 1301182200},
      {"Europe/Moscow", 1278109800, addHours(std::int64_t{267} * 24), 1301182200},
      {"Europe/Moscow", 1420068600, addDays(-1376, DateTime::DaylightSavingUnknown), 1301178600},
      {"Europe/Moscow", 1420068600, addHours(std::int64_t{-1376} * 24), 1301178600},
      // 01:00 to 02:00 on 2014-10-26 came twice: at +04 from 1414270800, and at +03 from 1414274400.
      {"Europe/Moscow", 1414270800, [](DateTime& value) { value.AddNanoseconds(1); }, 1414270800},
      {"Europe/Moscow", 1414270800, [](DateTime& value) { value.Recompute(); }, 1414270800},
      {"Europe/Moscow", 1414270800, addMinutes(30), 1414272600},
      {"Europe/Moscow", 1414274400, [](DateTime& value) { value.Recompute(); }, 1414274400},
      {"Europe/Moscow", 1414274400, addMinutes(30), 1414276200},
      // 02:00 to 03:00 on 2024-10-27 came twice, first in daylight-saving time. Without a flag, fields set by hand
      // mean the first.
      {"Europe/Berlin", 0,
       [](DateTime& value) { value.SetFields(2024, 10, 27, 2, 30, 0, 0, DateTime::DaylightSavingUnknown); },
       1729989000},
  };
  for (const auto& row : cases) {
    const Testing::ScopedLocalZone zone(row.zone);
    // Whatever the C library converted last, before the change or after it.
    for (const std::int64_t before :
         {row.expected - std::int64_t{400} * 86400, row.expected + std::int64_t{400} * 86400, row.start}) {
      DateTime(Local, before).Recompute();
      DateTime value(Local, row.start);
      row.change(value);
      EXPECT_EQ(value.GetSecondsSince1970(), row.expected) << row.zone << " from " << row.start << " after " << before;
    }
  }
}

// Calls `check` at each change of offset or flag of every zone, from the third day of the valid range on, with the C
// library in that zone. `fail` records what a check found, which the sweep expects to be nothing.
using ZoneChangeCheck =
    std::function<void(const Testing::ZoneChange& change,
                       const std::function<void(std::int64_t moment, const char* what, const DateTime& value)>& fail)>;

void ExpectAtEveryChangeOfEveryZone(const ZoneChangeCheck& check) {
  const std::vector<std::string> zones = Testing::ListZones();
  ASSERT_FALSE(zones.empty()) << "No zone files";
  std::vector<std::string> failures;
  std::size_t changesSeen = 0;
  for (const std::string& name : zones) {
    const Testing::ScopedLocalZone zone(name.c_str());
    const auto fail = [&](std::int64_t moment, const char* what, const DateTime& value) {
      failures.push_back(name + " at " + std::to_string(moment) + ": " + what + " gives " +
                         (value.IsValid() ? std::to_string(value.GetSecondsSince1970()) : "invalid"));
    };
    for (const Testing::ZoneChange& change : Testing::ReadZoneChanges(name)) {
      if (change.moment >= DateTime::MinValue.GetSecondsSince1970() + std::int64_t{2} * 86400) {
        ++changesSeen;
        check(change, fail);
      }
    }
  }
  EXPECT_GT(changesSeen, 10000U);
  EXPECT_THAT(failures, testing::IsEmpty());
}

// The length of what a change skips or repeats, or a second where it changes only the flag.
std::int64_t GetSpan(const Testing::ZoneChange& change) {
  return std::max<std::int64_t>(std::abs(change.offsetAfter - change.offsetBefore), 1);
}

TEST(DateTime, LocalArithmeticHoldsAtEveryChangeOfEveryZone) {
  // Each gives a valid value later than the one that it changes.
  const std::pair<const char*, std::function<void(DateTime&)>> forward[] = {
      {"AddMinutes(30)", [](DateTime& value) { value.AddMinutes(30); }},
      {"AddHours(1)", [](DateTime& value) { value.AddHours(1); }},
      {"AddDays(1, -1)", [](DateTime& value) { value.AddDays(1, DateTime::DaylightSavingUnknown); }},
      {"AddDays(1, 0)", [](DateTime& value) { value.AddDays(1, 0); }},
      {"AddDays(1, 1)", [](DateTime& value) { value.AddDays(1, 1); }},
  };
  ExpectAtEveryChangeOfEveryZone([&forward](const Testing::ZoneChange& change, const auto& fail) {
    const std::int64_t shift = change.offsetAfter - change.offsetBefore;
    const std::int64_t span = GetSpan(change);
    // Either side of the change, and of the time that it skips or repeats.
    for (const std::int64_t moment : {change.moment - span - 1, change.moment - span, change.moment - 1, change.moment,
                                      change.moment + span - 1, change.moment + span}) {
      const DateTime start(Local, moment);
      DateTime value = start;
      value.Recompute();
      if (value.GetSecondsSince1970() != moment) {
        fail(moment, "Recompute()", value);
      }
      for (const auto& [what, add] : forward) {
        value = start;
        add(value);
        if (!value.IsValid() || value.GetSecondsSince1970() <= moment) {
          fail(moment, what, value);
        }
      }
    }
    if (shift > 0) {
      // Into the skip, a second before its end, and by a field of the time in its middle.
      DateTime value(Local, change.moment - 1);
      value.AddSeconds(1);
      if (value.GetSecondsSince1970() != change.moment) {
        fail(change.moment - 1, "AddSeconds(1)", value);
      }
      // Where the flag marks the change, the C library's reading stands: a moment on one side of the skip or the
      // other, as the flag says.
      const std::int64_t middle = change.moment + change.offsetBefore + shift / 2;
      const DateTime wall(Utc, middle);
      const bool flagMarks = change.daylightSavingBefore != change.daylightSavingAfter;
      for (const int daylightSaving : {DateTime::DaylightSavingUnknown, 0, 1}) {
        value.SetFields(wall.GetYear(), wall.GetMonth(), wall.GetDay(), wall.GetHour(), wall.GetMinute(),
                        wall.GetSecond(), 0, daylightSaving);
        const std::int64_t seconds = value.GetSecondsSince1970();
        if (flagMarks ? seconds != middle - change.offsetBefore && seconds != middle - change.offsetAfter
                      : seconds != middle - change.offsetBefore) {
          fail(change.moment, "SetFields() in the skip", value);
        }
      }
    } else if (shift < 0) {
      // Through the time that comes twice, from its start on either side.
      for (const std::int64_t moment : {change.moment - span, change.moment}) {
        DateTime value(Local, moment);
        value.AddSeconds(span - 1);
        if (value.GetSecondsSince1970() != moment + span - 1) {
          fail(moment, "AddSeconds() through the repeat", value);
        }
      }
    }
  });
}

TEST(DateTime, LocalArithmeticStepsBackAtEveryChangeThatKeepsTheFlag) {
  // Each gives a valid value earlier than the one that it changes.
  const std::pair<const char*, std::function<void(DateTime&)>> back[] = {
      {"AddSeconds(-1)", [](DateTime& value) { value.AddSeconds(-1); }},
      {"AddMinutes(-30)", [](DateTime& value) { value.AddMinutes(-30); }},
      {"AddHours(-1)", [](DateTime& value) { value.AddHours(-1); }},
      {"AddDays(-1, -1)", [](DateTime& value) { value.AddDays(-1, DateTime::DaylightSavingUnknown); }},
  };
  ExpectAtEveryChangeOfEveryZone([&back](const Testing::ZoneChange& change, const auto& fail) {
    if (change.daylightSavingBefore != change.daylightSavingAfter) {
      return;
    }
    const std::int64_t span = GetSpan(change);
    // From the change and from the end of what it skips or repeats, and a second after each.
    for (const std::int64_t moment :
         {change.moment, change.moment + 1, change.moment + span, change.moment + span + 1}) {
      for (const auto& [what, add] : back) {
        DateTime value(Local, moment);
        add(value);
        if (!value.IsValid() || value.GetSecondsSince1970() >= moment) {
          fail(moment, what, value);
        }
      }
    }
    if (change.offsetAfter > change.offsetBefore) {
      // Back into the skip from its end.
      DateTime value(Local, change.moment);
      value.AddSeconds(-1);
      if (value.GetSecondsSince1970() != change.moment - 1) {
        fail(change.moment, "AddSeconds(-1) into the skip", value);
      }
    }
  });
}

TEST(DateTime, LocalStepsOfWholeDaysGoThroughEverySkipThatKeepsTheFlag) {
  ExpectAtEveryChangeOfEveryZone([](const Testing::ZoneChange& change, const auto& fail) {
    if (change.offsetAfter <= change.offsetBefore || change.daylightSavingBefore != change.daylightSavingAfter) {
      return;
    }
    // To the middle of the skip from a day and a year before it and after it, whatever the flag: forward lands after
    // the skip, back before it.
    const std::int64_t middle = change.moment + change.offsetBefore + (change.offsetAfter - change.offsetBefore) / 2;
    for (const std::int64_t days : {1, 365, -1, -365}) {
      const DateTime wall(Utc, middle - days * 86400);
      DateTime start(Local, 0);
      start.SetFields(wall.GetYear(), wall.GetMonth(), wall.GetDay(), wall.GetHour(), wall.GetMinute(),
                      wall.GetSecond(), 0, DateTime::DaylightSavingUnknown);
      if (start.GetDay() != wall.GetDay() || start.GetHour() != wall.GetHour() ||
          start.GetMinute() != wall.GetMinute()) {
        // The clocks skipped the start too.
        continue;
      }
      const std::int64_t expected = middle - (days > 0 ? change.offsetBefore : change.offsetAfter);
      const std::pair<const char*, std::function<void(DateTime&)>> steps[] = {
          {"AddDays(days, -1)", [days](DateTime& value) { value.AddDays(days, DateTime::DaylightSavingUnknown); }},
          {"AddDays(days, 0)", [days](DateTime& value) { value.AddDays(days, 0); }},
          {"AddDays(days, 1)", [days](DateTime& value) { value.AddDays(days, 1); }},
          {"AddHours(24 * days)", [days](DateTime& value) { value.AddHours(24 * days); }},
      };
      for (const auto& [what, step] : steps) {
        DateTime value = start;
        step(value);
        if (value.GetSecondsSince1970() != expected) {
          fail(start.GetSecondsSince1970(), what, value);
        }
      }
    }
  });
}

}  // namespace
}  // namespace Common
