#pragma once

#include <memory>

#include <unicode/uversion.h>

#include "common/time/time_format.h"

U_NAMESPACE_BEGIN
class DateFormat;
U_NAMESPACE_END

namespace Common {

// Any other value counts as Short.
enum class TimeFormatStyle { Short = 0, Medium = 1, Long = 2, Full = 3 };

// Any other value counts as DateAndTime, in which the style applies to the date and the time is Medium.
enum class TimeFormatContent { Date = 0, Time = 1, DateAndTime = 2 };

// The formats of ICU's default locale, as it is at creation, with the Gregorian calendar. If ICU cannot make the
// format, every operation fails.
class TimeFormatIcu final : public TimeFormat {
 public:
  [[nodiscard]] static std::unique_ptr<TimeFormatIcu> Create(TimeFormatStyle style, TimeFormatContent content);

  // Parse() reads only a text that gives the day of the month, as those of the formats of Create() all do.
  explicit TimeFormatIcu(std::unique_ptr<icu::DateFormat> format) noexcept;
  ~TimeFormatIcu() override;

  std::size_t Format(const DateTime& value, String& text) override;
  int Parse(const char16_t* text, DateTime& value) override;

 private:
  std::unique_ptr<icu::DateFormat> format_;
};

}  // namespace Common
