#include "common/time/date_time.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "common/diagnostics/safe_assert.h"
#include "common/time/local_time.h"

namespace Common {
namespace {

constexpr std::int64_t MinSeconds = -11644473600;
constexpr std::int64_t MaxSeconds = 922337189107199;
constexpr std::int32_t NanosecondsPerSecond = 1'000'000'000;
constexpr std::int64_t SecondsPerDay = 86400;
constexpr std::int64_t TmBaseYear = 1900;

// Day numbers count from 1601-01-01, which begins a 400-year cycle of the calendar.
constexpr std::int64_t FirstYear = 1601;
constexpr std::int64_t LastDayNumber = (MaxSeconds - MinSeconds) / SecondsPerDay;
constexpr std::int64_t DaysPer400Years = 146097;
constexpr std::int64_t DaysPer100Years = 36524;
constexpr std::int64_t DaysPer4Years = 1461;
constexpr std::int64_t DaysPerYear = 365;

bool IsInRange(std::int64_t seconds) noexcept {
  return seconds >= MinSeconds && seconds <= MaxSeconds;
}

std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) noexcept {
  return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// Adds `amount` to `field`, brings that into [0, base) and returns the carry. No amount overflows.
std::int64_t AddWithCarry(int& field, std::int64_t amount, std::int64_t base) noexcept {
  const std::int64_t sum = field + amount % base;
  const std::int64_t carry = FloorDivide(sum, base);
  field = static_cast<int>(sum - carry * base);
  return amount / base + carry;
}

// `month` counts from 0.
std::int64_t GetDayNumberOfMonth(std::int64_t year, int month) noexcept {
  constexpr int DaysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const std::int64_t years = year - FirstYear;
  const std::int64_t februaries = month > 1 ? years + 1 : years;
  const std::int64_t leapDays =
      FloorDivide(februaries, 4) - FloorDivide(februaries, 100) + FloorDivide(februaries, 400);
  return years * DaysPerYear + leapDays + DaysBeforeMonth[month];
}

struct OrdinalDate {
  std::int64_t year;
  // Counts from 0.
  std::int64_t dayOfYear;
};

OrdinalDate SplitDayNumber(std::int64_t day) noexcept {
  const std::int64_t cycles = FloorDivide(day, DaysPer400Years);
  day -= cycles * DaysPer400Years;
  // The last century of a cycle and the last of four years are a day longer than the others.
  const std::int64_t centuries = std::min<std::int64_t>(day / DaysPer100Years, 3);
  day -= centuries * DaysPer100Years;
  const std::int64_t leapPeriods = day / DaysPer4Years;
  day -= leapPeriods * DaysPer4Years;
  const std::int64_t years = std::min<std::int64_t>(day / DaysPerYear, 3);
  return {FirstYear + 400 * cycles + 100 * centuries + 4 * leapPeriods + years, day - years * DaysPerYear};
}

}  // namespace

const DateTime DateTime::MinValue(DateTimeKind::Utc, MinSeconds, 0);
const DateTime DateTime::MaxValue(DateTimeKind::Utc, MaxSeconds, NanosecondsPerSecond - 1);

DateTime::DateTime(DateTimeKind kind, std::int64_t seconds, std::int32_t nanoseconds) noexcept
    : seconds_(seconds), nanoseconds_(nanoseconds), kind_(kind) {
  const auto breakDown = kind == DateTimeKind::Local ? localtime_r : gmtime_r;
  if (!IsInRange(seconds) || breakDown(&seconds, &fields_) == nullptr) {
    Invalidate();
  }
}

DateTime DateTime::NowUtc() noexcept {
  using namespace std::chrono;
  const auto now = floor<milliseconds>(system_clock::now().time_since_epoch());
  const auto whole = floor<seconds>(now);
  return {DateTimeKind::Utc, whole.count(), static_cast<std::int32_t>(nanoseconds(now - whole).count())};
}

void DateTime::SetFields(int year, int month, int day, int hour, int minute, int second, std::int64_t nanoseconds,
                         int daylightSaving) noexcept {
  fields_ = {};
  const std::int64_t tmYear = year + AddWithCarry(fields_.tm_mon, std::int64_t{month} - 1, 12) - TmBaseYear;
  if (!std::in_range<int>(tmYear)) {
    Invalidate();
    return;
  }
  fields_.tm_year = static_cast<int>(tmYear);
  fields_.tm_mday = day;
  fields_.tm_hour = hour;
  fields_.tm_min = minute;
  fields_.tm_sec = second;
  fields_.tm_isdst = daylightSaving;
  // Any valid number of seconds will do until they are recomputed.
  seconds_ = 0;
  nanoseconds_ = 0;
  AddNanoseconds(nanoseconds);
}

void DateTime::AddDays(std::int64_t amount, int daylightSaving) noexcept {
  if (!IsValid()) {
    return;
  }
  if (int day = 0; !__builtin_add_overflow(fields_.tm_mday, amount, &day)) {
    fields_.tm_mday = day;
  } else if (!Normalize(amount)) {
    Invalidate();
  }
  Recompute(daylightSaving);
}

void DateTime::AddHours(std::int64_t amount) noexcept {
  if (IsValid()) {
    AddDays(AddWithCarry(fields_.tm_hour, amount, 24), fields_.tm_isdst);
  }
}

void DateTime::AddMinutes(std::int64_t amount) noexcept {
  if (IsValid()) {
    AddHours(AddWithCarry(fields_.tm_min, amount, 60));
  }
}

void DateTime::AddSeconds(std::int64_t amount) noexcept {
  if (IsValid()) {
    AddMinutes(AddWithCarry(fields_.tm_sec, amount, 60));
  }
}

void DateTime::AddNanoseconds(std::int64_t amount, bool recompute) noexcept {
  if (!IsValid()) {
    return;
  }
  const std::int64_t carry = AddWithCarry(nanoseconds_, amount, NanosecondsPerSecond);
  if (carry != 0 || recompute) {
    AddSeconds(carry);
  }
}

void DateTime::Recompute() noexcept {
  Recompute(fields_.tm_isdst);
}

void DateTime::Recompute(int daylightSaving) noexcept {
  if (!IsValid()) {
    return;
  }
  fields_.tm_isdst = daylightSaving;
  // The moment that the fields were read from, which tells a step back from a step forward.
  const std::int64_t from = seconds_;
  const bool converted = ConvertFieldsToSeconds(from) || (Normalize(0) && ConvertFieldsToSeconds(from));
  if (!converted || !IsInRange(seconds_)) {
    Invalidate();
  }
}

int DateTime::GetYear() const noexcept {
  return static_cast<int>(GetFields().tm_year + TmBaseYear);
}

int DateTime::GetMonth() const noexcept {
  return GetFields().tm_mon + 1;
}

int DateTime::GetDay() const noexcept {
  return GetFields().tm_mday;
}

int DateTime::GetHour() const noexcept {
  return GetFields().tm_hour;
}

int DateTime::GetMinute() const noexcept {
  return GetFields().tm_min;
}

int DateTime::GetSecond() const noexcept {
  return GetFields().tm_sec;
}

const std::tm& DateTime::GetFields() const noexcept {
  QUARRIN_ASSERT(IsValid());
  return fields_;
}

bool DateTime::ConvertFieldsToSeconds(std::int64_t from) noexcept {
  // -1 means failure, but it is the last second of 1969 too. Only a success sets the weekday.
  fields_.tm_wday = -1;
  seconds_ = kind_ == DateTimeKind::Local ? ConvertLocalTime(fields_, from) : timegm(&fields_);
  return seconds_ != -1 || fields_.tm_wday != -1;
}

// Adds days and brings the fields into range where the arithmetic of the C library would overflow. The result is a day
// of January, up to the 366th, which the C library then turns into a proper date.
bool DateTime::Normalize(std::int64_t extraDays) noexcept {
  std::tm& tm = fields_;
  if (tm.tm_mon < 0 || tm.tm_mon >= 12) {
    QUARRIN_ASSERT_FAILED("tm.tm_mon >= 0 && tm.tm_mon < 12");
    return false;
  }
  const std::int64_t minutes = AddWithCarry(tm.tm_sec, 0, 60);
  const std::int64_t hours = AddWithCarry(tm.tm_min, minutes, 60);
  const std::int64_t days = AddWithCarry(tm.tm_hour, hours, 24);

  std::int64_t day = GetDayNumberOfMonth(tm.tm_year + TmBaseYear, tm.tm_mon) + tm.tm_mday - 1 + days;
  // A local date may lie one day outside the range of UTC dates.
  if (__builtin_add_overflow(day, extraDays, &day) || day < -1 || day > LastDayNumber + 1) {
    return false;
  }
  const OrdinalDate date = SplitDayNumber(day);
  tm.tm_year = static_cast<int>(date.year - TmBaseYear);
  tm.tm_mon = 0;
  tm.tm_mday = static_cast<int>(date.dayOfYear) + 1;
  return true;
}

void DateTime::Invalidate() noexcept {
  fields_ = {};
  seconds_ = InvalidSeconds;
  nanoseconds_ = 0;
}

}  // namespace Common
