#pragma once

#include <memory>

#include <unicode/timezone.h>

#include "tests/support/scoped_local_zone.h"

namespace Testing {

// Puts the C library and ICU into Central European Time until the end of the scope. In 2024 its clocks jumped from
// 02:00 to 03:00 on 31 March, and back from 03:00 to 02:00 on 27 October.
class ScopedBerlinTime {
 public:
  ScopedBerlinTime() { icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("Europe/Berlin")); }
  ~ScopedBerlinTime() { icu::TimeZone::setDefault(*previous_); }

 private:
  std::unique_ptr<icu::TimeZone> previous_{icu::TimeZone::createDefault()};
  // The rule is spelled out, so that the machine needs no zone files.
  ScopedLocalZone zone_{"CET-1CEST,M3.5.0,M10.5.0/3"};
};

}  // namespace Testing
