#include "common/text/code_page.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <mutex>

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include "common/sync/mutex.h"
#include "common/text/icu_string.h"
#include "common/text/localized_text.h"

namespace Common {
namespace {

// Guards the converter, which holds the state of the conversion in progress.
constinit Mutex converterMutex;

icu::LocalUConverterPointer OpenConverter() {
  // An unknown name gives no converter, which makes ICU use its default one.
  UErrorCode ignored = U_ZERO_ERROR;
  return icu::LocalUConverterPointer(ucnv_open(GetLocalizedName(MessageKey::NarrowCodePageName), &ignored));
}

}  // namespace

bool NarrowToUtf16(String& output, const char* text, std::size_t count) {
  output.clear();
  const std::size_t length = text != nullptr ? strnlen(text, count) : 0;
  if (length == 0) {
    return true;
  }
  if (length > std::numeric_limits<std::int32_t>::max()) {
    return false;
  }

  const std::lock_guard lock(converterMutex);
  static const icu::LocalUConverterPointer converter = OpenConverter();
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString converted(text, static_cast<std::int32_t>(length), converter.getAlias(), status);
  if (U_FAILURE(status)) {
    return false;
  }
  output = ViewOfIcu(converted);
  return true;
}

}  // namespace Common
