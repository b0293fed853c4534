#pragma once

#include <ctime>
#include <memory>
#include <optional>

#include <unicode/timezone.h>

#include "tests/support/scoped_environment.h"

namespace Testing {

// Puts the C library and ICU into Central European Time until the end of the scope. In 2024 its clocks jumped from
// 02:00 to 03:00 on 31 March, and back from 03:00 to 02:00 on 27 October.
class ScopedBerlinTime {
 public:
  ScopedBerlinTime() {
    // The rule is spelled out, so that the machine needs no zone files.
    environment_.emplace("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();
    icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("Europe/Berlin"));
  }

  ~ScopedBerlinTime() {
    icu::TimeZone::setDefault(*previous_);
    environment_.reset();
    tzset();
  }

 private:
  std::unique_ptr<icu::TimeZone> previous_{icu::TimeZone::createDefault()};
  std::optional<ScopedEnvironment> environment_;
};

}  // namespace Testing
