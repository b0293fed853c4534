#pragma once

#include <unicode/locid.h>

namespace Testing {

// Changes ICU's default locale until the end of the scope.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* name) { SetDefault(icu::Locale(name)); }
  ~ScopedLocale() { SetDefault(previous_); }

  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  static void SetDefault(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(locale, status);
  }

  icu::Locale previous_ = icu::Locale::getDefault();
};

}  // namespace Testing
