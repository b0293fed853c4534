#include "common/time/time_format_icu.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include "common/diagnostics/safe_assert.h"
#include "common/text/icu_string.h"
#include "common/text/localized_text.h"

namespace Common {
namespace {

icu::DateFormat::EStyle ToIcuStyle(TimeFormatStyle style) {
  switch (style) {
    case TimeFormatStyle::Medium:
      return icu::DateFormat::kMedium;
    case TimeFormatStyle::Long:
      return icu::DateFormat::kLong;
    case TimeFormatStyle::Full:
      return icu::DateFormat::kFull;
    default:
      return icu::DateFormat::kShort;
  }
}

std::unique_ptr<icu::DateFormat> CreateIcuFormat(icu::DateFormat::EStyle style, TimeFormatContent content) {
  // Otherwise a format converts every date to the customary calendar of its locale, such as the Buddhist one.
  icu::Locale locale = icu::Locale::getDefault();
  UErrorCode ignored = U_ZERO_ERROR;
  locale.setKeywordValue("calendar", "gregorian", ignored);

  using Owner = std::unique_ptr<icu::DateFormat>;
  switch (content) {
    case TimeFormatContent::Date:
      return Owner(icu::DateFormat::createDateInstance(style, locale));
    case TimeFormatContent::Time:
      return Owner(icu::DateFormat::createTimeInstance(style, locale));
    default:
      return Owner(icu::DateFormat::createDateTimeInstance(style, icu::DateFormat::kMedium, locale));
  }
}

UErrorCode TryCalendarFor(const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::GregorianCalendar calendar(locale, status);
  return status;
}

// The default locale, unless ICU has better data for the fallback that the host's language names.
icu::Locale ChooseCalendarLocale() {
  icu::Locale preferred = icu::Locale::getDefault();
  const UErrorCode status = TryCalendarFor(preferred);
  if (U_SUCCESS(status) && status != U_USING_DEFAULT_WARNING) {
    return preferred;
  }
  // A null name gives the default locale again.
  icu::Locale fallback(GetLocalizedName(MessageKey::CalendarFallbackLocale));
  if (fallback != preferred) {
    const UErrorCode fallbackStatus = TryCalendarFor(fallback);
    if (fallbackStatus == U_ZERO_ERROR || (U_FAILURE(status) && U_SUCCESS(fallbackStatus))) {
      return fallback;
    }
  }
  return preferred;
}

// A parse only sets the fields of a calendar. Reading one through the public interface resolves them all first, and
// by then a date beyond the calendar's years has moved to another.
class ParsingCalendar final : public icu::GregorianCalendar {
 public:
  using GregorianCalendar::GregorianCalendar;

  // `unset` for a field that neither the parse nor the calendar's value has set.
  int GetAsParsed(UCalendarDateFields field, int unset = 0) const { return internalGet(field, unset); }

  // The number of the day that the date fields resolve to, before the time of day moves it. Near the last date that
  // a calendar holds, the count has overflowed, so the number is only good for comparing with another calendar's.
  std::int32_t GetResolvedDay() { return computeJulianDay(); }

  // The days by which the time of day as parsed moves the date, as 23:60 moves it by one.
  std::int64_t GetDaysCarriedByTime() {
    constexpr double MillisecondsPerDay = 86400000;
    return static_cast<std::int64_t>(std::floor(computeMillisInDay() / MillisecondsPerDay));
  }
};

// A calendar in the default time zone with the fields of a valid value, or null.
template <typename Calendar = icu::GregorianCalendar>
std::unique_ptr<Calendar> CreateCalendar(const DateTime& value) {
  static const icu::Locale locale = ChooseCalendarLocale();
  UErrorCode status = U_ZERO_ERROR;
  auto calendar = std::make_unique<Calendar>(locale, status);
  QUARRIN_ASSERT_AS(U_SUCCESS(status), "U_SUCCESS(dErr)");
  // ICU's operator new returns null when memory has run out.
  if (calendar == nullptr || U_FAILURE(status)) {
    return nullptr;
  }
  // Fields left from the calendar's creation would join those that a parse sets. Where a locale prints the weekday
  // after the day, that weekday and the week of the year of the creation would then outrank the day.
  calendar->clear();
  calendar->set(value.GetYear(), value.GetMonth() - 1, value.GetDay(), value.GetHour(), value.GetMinute(),
                value.GetSecond());
  return calendar;
}

// 0 if the field cannot be read.
int ReadField(const icu::Calendar& calendar, UCalendarDateFields field) {
  UErrorCode status = U_ZERO_ERROR;
  const int value = calendar.get(field, status);
  return U_SUCCESS(status) ? value : 0;
}

// A calendar holds about 5.8 million years. Beyond those it silently moves to another date.
bool ShowsDateOf(const icu::Calendar& calendar, const DateTime& value) {
  return ReadField(calendar, UCAL_EXTENDED_YEAR) == value.GetYear() &&
         ReadField(calendar, UCAL_MONTH) == value.GetMonth() - 1 && ReadField(calendar, UCAL_DATE) == value.GetDay();
}

// A calendar in the zone of a valid value with its fields, or null when it cannot hold them.
std::unique_ptr<icu::Calendar> CreateCalendarShowing(const DateTime& value) {
  std::unique_ptr<icu::Calendar> calendar = CreateCalendar(value);
  if (calendar == nullptr) {
    return nullptr;
  }
  if (value.GetKind() != DateTimeKind::Local) {
    // The local zone has no place for the times that fall into its daylight-saving gap.
    calendar->setTimeZone(*icu::TimeZone::getGMT());
  }
  if (!ShowsDateOf(*calendar, value)) {
    return nullptr;
  }
  return calendar;
}

// Whether a calendar can hold the date that a parse wrote into the fields, before it resolves them, and the date that
// the time of day carries it to. Format() refuses the same dates.
bool HoldsParsedDate(ParsingCalendar& calendar) {
  // The year of an era before the common one would otherwise be read as a year of the common era.
  if (calendar.GetAsParsed(UCAL_ERA, icu::GregorianCalendar::AD) != icu::GregorianCalendar::AD) {
    return false;
  }
  const auto holds = [](const DateTime& date) { return date.IsValid() && CreateCalendarShowing(date) != nullptr; };
  DateTime date(DateTimeKind::Utc, 0);
  date.SetFields(calendar.GetAsParsed(UCAL_YEAR), calendar.GetAsParsed(UCAL_MONTH) + 1, calendar.GetAsParsed(UCAL_DATE),
                 0, 0, 0, 0, DateTime::DaylightSavingUnknown);
  if (!holds(date)) {
    return false;
  }
  // The date that is read is the one that the fields resolve to, which must be the one held here.
  const auto dayOfDate = CreateCalendar<ParsingCalendar>(date);
  if (dayOfDate == nullptr || calendar.GetResolvedDay() != dayOfDate->GetResolvedDay()) {
    return false;
  }
  // Past the last date that it holds, a calendar wraps to an earlier one.
  date.AddDays(calendar.GetDaysCarriedByTime(), DateTime::DaylightSavingUnknown);
  return holds(date);
}

// Whether the pattern of `format` has a field for the hour, on either clock. One that is not a pattern counts as
// having one.
bool HasHourField(const icu::DateFormat& format) {
  const auto* const simple = dynamic_cast<const icu::SimpleDateFormat*>(&format);
  if (simple == nullptr) {
    return true;
  }
  icu::UnicodeString pattern;
  simple->toPattern(pattern);
  // Letters between quotes are text; a doubled quote is a quote, and turns quoting off and on again.
  bool quoted = false;
  for (const char16_t letter : ViewOfIcu(pattern)) {
    if (letter == u'\'') {
      quoted = !quoted;
    } else if (!quoted && (letter == u'h' || letter == u'H' || letter == u'k' || letter == u'K')) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::unique_ptr<TimeFormatIcu> TimeFormatIcu::Create(TimeFormatStyle style, TimeFormatContent content) {
  return std::make_unique<TimeFormatIcu>(CreateIcuFormat(ToIcuStyle(style), content));
}

TimeFormatIcu::TimeFormatIcu(std::unique_ptr<icu::DateFormat> format) noexcept : format_(std::move(format)) {}

TimeFormatIcu::~TimeFormatIcu() = default;

std::size_t TimeFormatIcu::Format(const DateTime& value, String& text) {
  text.clear();
  const auto calendar = format_ != nullptr && value.IsValid() ? CreateCalendarShowing(value) : nullptr;
  if (calendar == nullptr) {
    return 0;
  }
  icu::UnicodeString formatted;
  icu::FieldPosition noField(icu::FieldPosition::DONT_CARE);
  text = ViewOfIcu(format_->format(*calendar, formatted, noField));
  return text.size();
}

int TimeFormatIcu::Parse(const char16_t* text, DateTime& value) {
  value = DateTime(DateTimeKind::Local, DateTime::InvalidSeconds);
  const auto calendar = format_ != nullptr ? CreateCalendar<ParsingCalendar>(DateTime(DateTimeKind::Utc, 0)) : nullptr;
  if (calendar == nullptr) {
    return -1;
  }
  // A parse works a 12-hour clock and a day period such as "noon" out against the hour of the day if that is set, and
  // then lands at midnight. Unset, the hour counts as 0 all the same. Without an hour in the pattern, though, a day
  // period would put the time in its middle, in place of the minute that the text gives.
  if (HasHourField(*format_)) {
    calendar->clear(UCAL_HOUR_OF_DAY);
  }
  icu::ParsePosition position(0);
  format_->parse(AliasForIcu(ViewOf(text)), *calendar, position);
  if (position.getIndex() == 0 || !HoldsParsedDate(*calendar)) {
    return -1;
  }
  value.SetFields(ReadField(*calendar, UCAL_YEAR), ReadField(*calendar, UCAL_MONTH) + 1,
                  ReadField(*calendar, UCAL_DATE), ReadField(*calendar, UCAL_HOUR_OF_DAY),
                  ReadField(*calendar, UCAL_MINUTE), ReadField(*calendar, UCAL_SECOND), 0,
                  DateTime::DaylightSavingUnknown);
  return value.IsValid() ? 0 : -1;
}

}  // namespace Common
