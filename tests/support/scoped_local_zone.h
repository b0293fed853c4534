#pragma once

#include <ctime>
#include <optional>

#include "tests/support/scoped_environment.h"

namespace Testing {

// Puts the C library into a zone until the end of the scope: one of the zone files, such as "Europe/Moscow", or a
// rule spelled out, such as "CET-1CEST,M3.5.0,M10.5.0/3".
class ScopedLocalZone {
 public:
  explicit ScopedLocalZone(const char* zone) {
    environment_.emplace("TZ", zone);
    tzset();
  }

  ~ScopedLocalZone() {
    environment_.reset();
    tzset();
  }

  ScopedLocalZone(const ScopedLocalZone&) = delete;
  ScopedLocalZone& operator=(const ScopedLocalZone&) = delete;

 private:
  std::optional<ScopedEnvironment> environment_;
};

}  // namespace Testing
