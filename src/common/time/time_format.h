#pragma once

#include <cstddef>

#include "common/non_copyable.h"
#include "common/text/string.h"
#include "common/time/date_time.h"

namespace Common {

// Turns date-times into text for people, and back. One thread at a time may use an object.
class TimeFormat : public NonCopyable {
 public:
  // Writes the calendar fields of the value as they are, whatever its kind, and returns the length of the text. On
  // failure the text is empty: so it is for the invalid value and for a year that the format cannot hold.
  virtual std::size_t Format(const DateTime& value, String& text) = 0;

  // Reads a local date-time; what the text does not say is as in 1970-01-01 00:00:00. Returns 0, or else -1 with an
  // invalid value.
  [[nodiscard]] virtual int Parse(const char16_t* text, DateTime& value) = 0;
};

}  // namespace Common
