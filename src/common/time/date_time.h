#pragma once

#include <cstdint>
#include <ctime>
#include <limits>

namespace Common {

// The zone of a date-time's calendar fields. Any value but Local counts as UTC.
enum class DateTimeKind : std::int32_t { Local = 1, Utc = 2 };

// A moment from MinValue to MaxValue with its calendar fields, or else the invalid value. No operation reports a
// failure: a result that is out of range is the invalid value, and arithmetic leaves an invalid value as it is.
//
// A `daylightSaving` argument says how to read local fields, as tm_isdst does: 0 for standard time, a positive value
// for daylight-saving time, or DaylightSavingUnknown. A local time that the clocks show twice is the one under that
// flag where the two differ in it; otherwise it keeps the offset that the value had, and after SetFields(), which
// leaves none, it is the earlier. Where a zone changes its offset but not that flag, a local time that the clocks skip
// moves out of the skip by its length: back after a step back, and forward after a step forward and after SetFields().
class DateTime {
 public:
  static constexpr std::int64_t InvalidSeconds = std::numeric_limits<std::int64_t>::min();
  // Lets the C library find out what the clocks showed.
  static constexpr int DaylightSavingUnknown = -1;

  // 1601-01-01T00:00:00Z and the last nanosecond of the year 29229671.
  static const DateTime MinValue;
  static const DateTime MaxValue;

  // `seconds` count from 1970-01-01T00:00:00Z. The nanoseconds are stored as they are.
  DateTime(DateTimeKind kind, std::int64_t seconds, std::int32_t nanoseconds = 0) noexcept;

  // To the millisecond.
  static DateTime NowUtc() noexcept;

  // Replaces everything but the kind, even in an invalid value. Months count from 1. A field that is out of its range
  // carries over: day 0 is the last day of the month before.
  void SetFields(int year, int month, int day, int hour, int minute, int second, std::int64_t nanoseconds,
                 int daylightSaving) noexcept;

  // Amounts may be negative. Without a `daylightSaving` argument, the fields are read as they were before.
  void AddDays(std::int64_t amount, int daylightSaving) noexcept;
  void AddHours(std::int64_t amount) noexcept;
  void AddMinutes(std::int64_t amount) noexcept;
  void AddSeconds(std::int64_t amount) noexcept;
  // `recompute` asks for Recompute() even if nothing carries into the seconds.
  void AddNanoseconds(std::int64_t amount, bool recompute = true) noexcept;

  // Derives the moment from the calendar fields anew, and normalises them.
  void Recompute() noexcept;
  void Recompute(int daylightSaving) noexcept;

  bool IsValid() const noexcept { return seconds_ != InvalidSeconds; }
  DateTimeKind GetKind() const noexcept { return kind_; }
  std::int64_t GetSecondsSince1970() const noexcept { return seconds_; }
  std::int32_t GetNanoseconds() const noexcept { return nanoseconds_; }

  // For an invalid value these report an assertion and give 1900-01-00 00:00:00.
  int GetYear() const noexcept;
  int GetMonth() const noexcept;
  int GetDay() const noexcept;
  int GetHour() const noexcept;
  int GetMinute() const noexcept;
  int GetSecond() const noexcept;

 private:
  const std::tm& GetFields() const noexcept;
  // `from` is the moment that the fields were read from.
  bool ConvertFieldsToSeconds(std::int64_t from) noexcept;
  bool Normalize(std::int64_t extraDays) noexcept;
  void Invalidate() noexcept;

  std::tm fields_{};
  std::int64_t seconds_;
  std::int32_t nanoseconds_;
  DateTimeKind kind_;
};

}  // namespace Common
