#include "common/time/time_format_icu.h"

#include <array>
#include <cstdio>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unicode/datefmt.h>
#include <unicode/smpdtfmt.h>

#include "common/text/icu_string.h"
#include "common/text/utf.h"
#include "tests/support/scoped_berlin_time.h"
#include "tests/support/scoped_locale.h"

namespace Common {
namespace {

using enum DateTimeKind;
using enum TimeFormatContent;
using enum TimeFormatStyle;

// The calendar fields of a valid value to the minute, whatever its kind.
std::string ShowFields(const DateTime& value) {
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), "%d-%02d-%02d %02d:%02d", value.GetYear(), value.GetMonth(), value.GetDay(),
                value.GetHour(), value.GetMinute());
  return text.data();
}

// 2024-03-31T02:30:05Z, a time that the clocks of Berlin skipped.
constexpr std::int64_t Sample = 1711852205;

class TimeFormatIcuTest : public testing::Test {
 protected:
  static std::string Print(const DateTime& value, TimeFormatStyle style, TimeFormatContent content) {
    String text = u"stale";
    const std::size_t length = TimeFormatIcu::Create(style, content)->Format(value, text);
    EXPECT_EQ(length, text.size());
    return ConvertToUtf8(text);
  }

  // A format of `pattern` in ICU's default locale, with the Gregorian calendar as Create() takes it.
  static std::unique_ptr<icu::DateFormat> IcuPattern(const char16_t* pattern) {
    icu::Locale locale = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("calendar", "gregorian", status);
    auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    return format;
  }

  // What `format` reads from `text`, printed short, or "" where it reads nothing.
  static std::string ReadAndPrint(TimeFormat& format, const char16_t* text, TimeFormatContent content) {
    DateTime value(Utc, 0);
    const int result = format.Parse(text, value);
    EXPECT_EQ(result == 0, value.IsValid()) << ConvertToUtf8(text);
    return value.IsValid() ? Print(value, Short, content) : "";
  }

 private:
  Testing::ScopedLocale locale_{"en_GB"};
  Testing::ScopedBerlinTime zone_;
};

TEST_F(TimeFormatIcuTest, StyleAndContentSelectTheFormat) {
  const struct {
    TimeFormatStyle style;
    TimeFormatContent content;
    const char* text;
  } cases[] = {
      {Short, Date, "31/03/2024"},
      {Medium, Date, "31 Mar 2024"},
      {Long, Date, "31 March 2024"},
      {Full, Date, "Sunday, 31 March 2024"},
      {Short, Time, "04:30"},
      {Long, Time, "04:30:05 CEST"},
      {Short, DateAndTime, "31/03/2024, 04:30:05"},
      {TimeFormatStyle{9}, TimeFormatContent{9}, "31/03/2024, 04:30:05"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(Print(DateTime(Local, Sample), row.style, row.content), row.text);
  }
}

TEST_F(TimeFormatIcuTest, UtcValueIsPrintedAsItIsInsideTheLocalGap) {
  EXPECT_EQ(Print(DateTime(Utc, Sample), Short, DateAndTime), "31/03/2024, 02:30:05");
}

TEST_F(TimeFormatIcuTest, CalendarIsGregorianInEveryLocale) {
  const Testing::ScopedLocale thai("th_TH");
  EXPECT_EQ(Print(DateTime(Utc, Sample), Short, Date), "31/3/24");
}

TEST_F(TimeFormatIcuTest, PrintsNothingRatherThanAnotherDate) {
  const auto printYear = [](int year) {
    DateTime value(Utc, 0);
    value.SetFields(year, 12, 31, 0, 0, 0, 0, 0);
    return Print(value, Long, Date);
  };
  EXPECT_EQ(printYear(1601), "31 December 1601");
  EXPECT_EQ(printYear(5800000), "31 December 5800000");
  for (const int year : {1600, 5900000, 11761245, 29229671}) {
    EXPECT_EQ(printYear(year), "") << year;
  }
}

TEST_F(TimeFormatIcuTest, ParsesALocalValueAndTakesWhatIsMissingFrom1970) {
  const struct {
    TimeFormatContent content;
    const char16_t* text;
    std::int64_t seconds;
  } cases[] = {
      {DateAndTime, u"31/03/2024, 04:30:05", Sample},
      {Date, u"02/01/1970", 82800},
      {Time, u"13:01", 43260},
      {Date, u"tomorrow", DateTime::InvalidSeconds},
      {Date, u"01/01/1500", DateTime::InvalidSeconds},
      {Date, nullptr, DateTime::InvalidSeconds},
  };
  for (const auto& row : cases) {
    DateTime value(Utc, 1, 1);
    EXPECT_EQ(TimeFormatIcu::Create(Short, row.content)->Parse(row.text, value),
              row.seconds == DateTime::InvalidSeconds ? -1 : 0);
    EXPECT_EQ(value.GetSecondsSince1970(), row.seconds);
    EXPECT_EQ(value.GetNanoseconds(), 0);
    EXPECT_EQ(value.GetKind(), Local);
  }
}

TEST_F(TimeFormatIcuTest, ParsesNoDateThatItWouldNotPrint) {
  const auto parseYear = [](const char16_t* text) {
    DateTime value(Utc, 0);
    const int result = TimeFormatIcu::Create(Short, Date)->Parse(text, value);
    EXPECT_EQ(result == 0, value.IsValid()) << ConvertToUtf8(text);
    return value.IsValid() ? value.GetYear() : 0;
  };
  EXPECT_EQ(parseYear(u"31/12/5800000"), 5800000);
  // A month or day that is out of range still carries over.
  EXPECT_EQ(parseYear(u"1/13/2024"), 2025);
  EXPECT_EQ(parseYear(u"1/999/2024"), 2107);
  // Each of these a calendar would move to another date, some of them into the valid range.
  for (const char16_t* text :
       {u"1/2/5900000", u"1/2/99999999", u"1/2/11761245", u"1/2/17520000", u"1/99999999/2024", u"2147483647/1/2024"}) {
    EXPECT_EQ(parseYear(text), 0) << ConvertToUtf8(text);
  }
}

TEST_F(TimeFormatIcuTest, ParsesNoDateBeforeTheCommonEra) {
  const Testing::ScopedLocale thai("th_TH");
  const auto format = TimeFormatIcu::Create(Long, Date);
  // 15 June 2000 before and in the common era.
  constexpr const char16_t* BeforeTheEra =
      u"15 \u0E21\u0E34\u0E16\u0E38\u0E19\u0E32\u0E22\u0E19 \u0E01\u0E48\u0E2D\u0E19 \u0E04.\u0E28. 2000";
  constexpr const char16_t* InTheEra = u"15 \u0E21\u0E34\u0E16\u0E38\u0E19\u0E32\u0E22\u0E19 \u0E04.\u0E28. 2000";
  DateTime value(Utc, 0);
  EXPECT_EQ(format->Parse(BeforeTheEra, value), -1);
  EXPECT_FALSE(value.IsValid());
  EXPECT_EQ(format->Parse(InTheEra, value), 0);
  EXPECT_EQ(Print(value, Short, Date), "15/6/00");
}

TEST_F(TimeFormatIcuTest, TimeOfDayCarriesTheDateButNotPastWhatItWouldPrint) {
  // Each text and the value that it gives, as printed, or "" where it gives none.
  const std::pair<const char16_t*, const char*> cases[] = {
      {u"31/12/2024, 23:60:00", "01/01/2025, 00:00:00"},
      {u"18/10/5879490, 23:59:59", "18/10/5879490, 23:59:59"},
      {u"17/10/5879490, 00:1440:00", "18/10/5879490, 00:00:00"},
      {u"18/10/5879490, 23:60:00", ""},
      {u"18/10/5879490, 00:99999:00", ""},
      {u"18/10/5879490, 23:59:60", ""},
      {u"01/01/2000, 00:2147483647:00", "23/01/6083, 02:07:00"},
  };
  const auto format = TimeFormatIcu::Create(Short, DateAndTime);
  for (const auto& [text, printed] : cases) {
    EXPECT_EQ(ReadAndPrint(*format, text, DateAndTime), printed) << ConvertToUtf8(text);
  }
}

TEST_F(TimeFormatIcuTest, ReadsBackWhatItPrintsWhereverTheWeekdayStandsAndWhateverTheWeekNow) {
  // Four weeks apart from each other, so that at most one of them is the week in which this runs.
  const int dates[][3] = {{2024, 3, 31}, {2019, 7, 4}, {2000, 2, 29}, {2026, 11, 18}};
  for (const char* name : {"ja_JP", "ko_KR", "hu_HU", "en_US", "de_DE"}) {
    const Testing::ScopedLocale locale(name);
    for (const TimeFormatContent content : {Date, DateAndTime}) {
      const auto format = TimeFormatIcu::Create(Full, content);
      for (const auto& [year, month, day] : dates) {
        DateTime value(Local, 0);
        value.SetFields(year, month, day, 12, 0, 0, 0, DateTime::DaylightSavingUnknown);
        String text;
        ASSERT_NE(format->Format(value, text), 0U);
        EXPECT_EQ(ReadAndPrint(*format, text.c_str(), Date), Print(value, Short, Date)) << ConvertToUtf8(text);
      }
    }
  }
}

TEST_F(TimeFormatIcuTest, ParsesNoDateThatItWouldNotPrintWhereverTheWeekdayStands) {
  const Testing::ScopedLocale japanese("ja_JP");
  const auto format = TimeFormatIcu::Create(Full, Date);
  // The last date that prints, a Saturday, and the Sunday after it.
  const std::pair<const char16_t*, const char*> cases[] = {
      {u"5879490\u5e7410\u670818\u65e5\u571f\u66dc\u65e5", "5879490/10/18"},
      {u"5879490\u5e7410\u670819\u65e5\u65e5\u66dc\u65e5", ""},
  };
  for (const auto& [text, printed] : cases) {
    EXPECT_EQ(ReadAndPrint(*format, text, Date), printed) << ConvertToUtf8(text);
  }
}

TEST_F(TimeFormatIcuTest, ReadsNoDateThatAWeekAndWeekdayGiveInPlaceOfTheDay) {
  UErrorCode status = U_ZERO_ERROR;
  TimeFormatIcu format(std::make_unique<icu::SimpleDateFormat>(u"y 'W'w EEEE", icu::Locale("en_GB"), status));
  ASSERT_TRUE(U_SUCCESS(status));
  // A week past the last date that prints, which a calendar would take to an earlier date.
  DateTime value(Utc, 0);
  EXPECT_EQ(format.Parse(u"5879490 W50 Sunday", value), -1);
  EXPECT_FALSE(value.IsValid());
}

TEST_F(TimeFormatIcuTest, ReadsNoonAsNoonWhereADayPeriodNamesIt) {
  const struct {
    const char* locale;
    const char16_t* pattern;
    const char16_t* text;
    int hour, minute;
  } cases[] = {
      {"zh_Hant_TW", nullptr, u"\u4e2d\u534812:00", 12, 0},
      {"zh_Hant", nullptr, u"\u4e2d\u534812:30", 12, 30},
      {"en_GB", u"h:mm b", u"12:00 noon", 12, 0},
      {"en_GB", u"h:mm B", u"12:30 in the afternoon", 12, 30},
      {"en_GB", u"h:mm B", u"11:30 in the morning", 11, 30},
  };
  for (const auto& row : cases) {
    const Testing::ScopedLocale locale(row.locale);
    const auto format = row.pattern != nullptr ? std::make_unique<TimeFormatIcu>(IcuPattern(row.pattern))
                                               : TimeFormatIcu::Create(Short, Time);
    DateTime value(Utc, 0);
    ASSERT_EQ(format->Parse(row.text, value), 0) << ConvertToUtf8(row.text);
    EXPECT_EQ(value.GetHour(), row.hour) << ConvertToUtf8(row.text);
    EXPECT_EQ(value.GetMinute(), row.minute) << ConvertToUtf8(row.text);
  }
}

TEST_F(TimeFormatIcuTest, TakesNoTimeOfDayFromADayPeriodWithoutAnHour) {
  const struct {
    const char* locale;
    const char16_t* pattern;
    const char16_t* text;
    const char* read;
  } cases[] = {
      {"en_GB", u"yyyy-MM-dd mm B", u"2024-02-29 30 in the afternoon", "2024-02-29 00:30"},
      {"en_GB", u"yyyy-MM-dd B", u"2024-02-29 at night", "2024-02-29 00:00"},
      {"en_GB", u"yyyy-MM-dd B", u"2024-02-29 in the evening", "2024-02-29 00:00"},
      {"en_GB", u"yyyy-MM-dd mm b", u"2024-02-29 15 noon", "2024-02-29 00:15"},
      {"af", u"yyyy-MM-dd B", u"2024-02-29 die nag", "2024-02-29 00:00"},
      // The k and h between quotes are text, not hours.
      {"en_GB", u"yyyy-MM-dd 'o''clock' mm B", u"2024-02-29 o'clock 30 in the afternoon", "2024-02-29 00:30"},
      {"en_GB", u"yyyy-MM-dd 'h' B", u"2024-02-29 h in the afternoon", "2024-02-29 00:00"},
  };
  for (const auto& row : cases) {
    const Testing::ScopedLocale locale(row.locale);
    TimeFormatIcu format(IcuPattern(row.pattern));
    DateTime value(Utc, 0);
    ASSERT_EQ(format.Parse(row.text, value), 0) << ConvertToUtf8(row.text);
    EXPECT_EQ(ShowFields(value), row.read) << ConvertToUtf8(row.text);
  }
}

// Every locale that ICU has.
std::span<const icu::Locale> GetAvailableLocales() {
  std::int32_t count = 0;
  const icu::Locale* const locales = icu::Locale::getAvailableLocales(count);
  return {locales, static_cast<std::size_t>(count)};
}

// A local value on 2024-06-15, `minute` minutes after midnight.
DateTime AtMinuteOfDay(int minute) {
  DateTime value(Local, 0);
  value.SetFields(2024, 6, 15, minute / 60, minute % 60, 0, 0, DateTime::DaylightSavingUnknown);
  return value;
}

// A format that prints the time of day: one that Create() makes, or one of a pattern with a day period.
struct TimeOfDayFormat {
  const char* name;
  TimeFormatStyle style;
  TimeFormatContent content;
  const char16_t* pattern;
};

void PrintTo(const TimeOfDayFormat& format, std::ostream* stream) {
  *stream << format.name;
}

class TimeOfDayInEveryLocale : public TimeFormatIcuTest, public testing::WithParamInterface<TimeOfDayFormat> {};

TEST_P(TimeOfDayInEveryLocale, ReadsBackEveryTimeOfDayThatItPrints) {
  // The minute of the day that ICU's own parse reads from `text`, or -1.
  const auto readByIcu = [](const icu::DateFormat& format, const String& text) {
    UErrorCode status = U_ZERO_ERROR;
    const UDate moment = format.parse(AliasForIcu(text), status);
    const std::unique_ptr<icu::Calendar> calendar(format.getCalendar()->clone());
    calendar->setTime(moment, status);
    const int minute = calendar->get(UCAL_HOUR_OF_DAY, status) * 60 + calendar->get(UCAL_MINUTE, status);
    return U_SUCCESS(status) ? minute : -1;
  };
  const TimeOfDayFormat& kind = GetParam();
  std::vector<std::string> failures;
  for (const icu::Locale& available : GetAvailableLocales()) {
    const Testing::ScopedLocale locale(available.getName());
    // ICU's own parse reads some texts with a day period as another time, or not at all: "1:00 usiku", one in the
    // night in Swahili, as 13:00, because that night runs past midnight. Of a pattern, only the texts that ICU reads
    // back are checked; of a format of Create(), every one.
    const auto icu = kind.pattern != nullptr ? IcuPattern(kind.pattern) : nullptr;
    const auto format = kind.pattern != nullptr ? std::make_unique<TimeFormatIcu>(IcuPattern(kind.pattern))
                                                : TimeFormatIcu::Create(kind.style, kind.content);
    for (int minute = 0; minute < 24 * 60; minute += 30) {
      String text;
      if (format->Format(AtMinuteOfDay(minute), text) == 0) {
        failures.push_back(std::string(available.getName()) + ": nothing printed");
        continue;
      }
      if (icu != nullptr && readByIcu(*icu, text) != minute) {
        continue;
      }
      DateTime read(Utc, 0);
      if (format->Parse(text.c_str(), read) != 0 || read.GetHour() * 60 + read.GetMinute() != minute) {
        failures.push_back(std::string(available.getName()) + ": " + ConvertToUtf8(text));
      }
    }
  }
  EXPECT_THAT(failures, testing::IsEmpty());
}

// Each on its own, so that they can run side by side.
INSTANTIATE_TEST_SUITE_P(TimeFormatIcu, TimeOfDayInEveryLocale,
                         testing::Values(TimeOfDayFormat{"ShortTime", Short, Time, nullptr},
                                         TimeOfDayFormat{"MediumTime", Medium, Time, nullptr},
                                         TimeOfDayFormat{"ShortDateAndTime", Short, DateAndTime, nullptr},
                                         TimeOfDayFormat{"MediumDateAndTime", Medium, DateAndTime, nullptr},
                                         TimeOfDayFormat{"LongDateAndTime", Long, DateAndTime, nullptr},
                                         TimeOfDayFormat{"FullDateAndTime", Full, DateAndTime, nullptr},
                                         TimeOfDayFormat{"DayPeriod", Short, Time, u"h:mm b"},
                                         TimeOfDayFormat{"FlexibleDayPeriod", Short, Time, u"h:mm B"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A pattern with a day period and the date, but no hour.
struct DayPeriodWithoutAnHour {
  const char* name;
  const char16_t* pattern;
  bool showsMinute;
};

void PrintTo(const DayPeriodWithoutAnHour& pattern, std::ostream* stream) {
  *stream << pattern.name;
}

class DayPeriodWithoutAnHourInEveryLocale : public TimeFormatIcuTest,
                                            public testing::WithParamInterface<DayPeriodWithoutAnHour> {};

TEST_P(DayPeriodWithoutAnHourInEveryLocale, ReadsTheDateAndMinuteThatItPrintsAndNoHour) {
  const DayPeriodWithoutAnHour& kind = GetParam();
  std::vector<std::string> failures;
  std::size_t checked = 0;
  for (const icu::Locale& available : GetAvailableLocales()) {
    const Testing::ScopedLocale locale(available.getName());
    // Only the texts that ICU's own parse reads are checked, and it reads each day period as its middle. Nor are those
    // with the "am" or "pm" of `b`: ICU reads them as `a` and gives the afternoon the hour 12.
    const auto icu = IcuPattern(kind.pattern);
    const std::unique_ptr<icu::Calendar> calendar(icu->getCalendar()->clone());
    TimeFormatIcu format(IcuPattern(kind.pattern));
    for (int minute = 0; minute < 24 * 60; minute += 30) {
      String text;
      if (format.Format(AtMinuteOfDay(minute), text) == 0) {
        failures.push_back(std::string(available.getName()) + ": nothing printed");
        continue;
      }
      calendar->clear();
      icu::ParsePosition position(0);
      icu->parse(AliasForIcu(text), *calendar, position);
      if (position.getIndex() == 0 || calendar->isSet(UCAL_AM_PM)) {
        continue;
      }
      ++checked;
      const char* const expected = kind.showsMinute && minute % 60 != 0 ? "2024-06-15 00:30" : "2024-06-15 00:00";
      DateTime read(Utc, 0);
      if (format.Parse(text.c_str(), read) != 0 || ShowFields(read) != expected) {
        failures.push_back(std::string(available.getName()) + ": " + ConvertToUtf8(text) + " as " +
                           (read.IsValid() ? ShowFields(read) : "nothing"));
      }
    }
  }
  EXPECT_GT(checked, 0U) << "ICU reads none of the texts";
  EXPECT_THAT(failures, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(TimeFormatIcu, DayPeriodWithoutAnHourInEveryLocale,
                         testing::Values(DayPeriodWithoutAnHour{"DayPeriod", u"yyyy-MM-dd b", false},
                                         DayPeriodWithoutAnHour{"MinuteAndDayPeriod", u"yyyy-MM-dd mm b", true},
                                         DayPeriodWithoutAnHour{"FlexibleDayPeriod", u"yyyy-MM-dd B", false},
                                         DayPeriodWithoutAnHour{"MinuteAndFlexibleDayPeriod", u"yyyy-MM-dd mm B",
                                                                true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimeFormatIcuTest, FailsWithoutAnIcuFormat) {
  TimeFormatIcu format(nullptr);
  DateTime value(Utc, Sample);
  String text;
  EXPECT_EQ(format.Format(value, text), 0U);
  EXPECT_EQ(format.Parse(u"31/03/2024", value), -1);
}

}  // namespace
}  // namespace Common
