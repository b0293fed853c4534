#include "common/uri/uri.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "common/error/error.h"
#include "common/text/ascii.h"
#include "common/uri/remove_password.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"

// The bytes as UTF-8: a location that a user typed or a key carries.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Common::String text = Fuzzing::Utf8Text(data, size);
  // What is left holds no password, or the second pass would find one.
  const Common::String shown = Common::RemovePassword(text);
  QUARRIN_FUZZ_CHECK(Common::RemovePassword(shown) == shown);

  Common::UriParts parts;
  try {
    parts = Common::ParseUri(text);
  } catch (const Common::Error&) {
    return 0;
  }
  Common::String printed;
  try {
    printed = Common::UnparseUri(parts);
  } catch (const Common::Error&) {
    // Parts without a host whose path begins with two slashes have no text.
    return 0;
  }
  const Common::UriParts again = Common::ParseUri(printed);
  // Without a host, the text has no place for a user or a port. Capitals that were escaped in the host are written
  // plainly, and read back in lower case: host names are compared without case.
  if (parts.host.empty()) {
    parts.user.clear();
    parts.port = Common::UriParts::NoPort;
  }
  std::transform(parts.host.begin(), parts.host.end(), parts.host.begin(), Common::ToLowerAscii<char16_t>);
  QUARRIN_FUZZ_CHECK(again == parts);
  QUARRIN_FUZZ_CHECK(Common::UnparseUri(again) == Common::UnparseUri(parts));

  // Any text goes into the query or the fragment, as a workgroup's name from a key does, and comes back the same.
  Common::Uri changed(printed);
  changed.SetQuery(text);
  changed.SetFragment(text);
  const Common::UriParts read = Common::ParseUri(changed.ToString());
  const Common::String suffix(Common::UntilNul(Common::StringView(text)));
  if (read.scheme == u"smb" || read.scheme == u"ftp") {
    // Where "#" starts no fragment, the fragment goes on the query.
    QUARRIN_FUZZ_CHECK(read.query == (suffix.empty() ? suffix : suffix + u'#' + suffix) && read.fragment.empty());
  } else {
    QUARRIN_FUZZ_CHECK(read.query == suffix && read.fragment == suffix);
  }
  return 0;
}
