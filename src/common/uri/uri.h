#pragma once

#include "common/sync/mutex.h"
#include "common/text/string.h"
#include "common/uri/uri_parts.h"

// The errors thrown here are those of common/uri/errors.h.
namespace Common {

// Splits any text that names a location:
//   - An "smb:" or "ftp:" text is taken as a user would type it. It may hold any character, and "#" starts no fragment;
//     only "%" keeps its meaning.
//   - A text with another scheme of two or more characters must fit the grammar in common/uri/uri_parser.h.
//   - Everything else is a file path (Unix, drive-letter, UNC or relative) and gets the scheme "file".
// Throws UriEmpty, UriSyntax or UriInvalidEncoding, which also refuses a NUL in the text.
[[nodiscard]] UriParts ParseUri(StringView text);

// Joins and escapes the parts. The text is empty without a scheme, and has no user or port without a host. Throws
// UriPathNeedsHost.
[[nodiscard]] String UnparseUri(const UriParts& parts);

// A location that has passed ParseUri(). Changing it needs exclusive access.
class Uri {
 public:
  // Throws what ParseUri() throws.
  explicit Uri(StringView text);

  Uri(const Uri& other);
  Uri& operator=(const Uri& other) = delete;

  // These leave `other` without parts, so that its ToString() throws UriEmpty.
  Uri(Uri&& other) noexcept;
  Uri& operator=(Uri&& other) noexcept;

  const String& GetScheme() const noexcept { return parts_.scheme; }
  const String& GetHost() const noexcept { return parts_.host; }
  const String& GetPath() const noexcept { return parts_.path; }
  const String& GetQuery() const noexcept { return parts_.query; }

  // These take decoded text.
  void SetQuery(String query) noexcept;
  void SetFragment(String fragment) noexcept;

  // Throws what UnparseUri() throws. After a change the text is parsed once more, to prove that it is still a URI.
  [[nodiscard]] String ToString() const;

 private:
  // Guards `revalidate_` within the const operations.
  mutable Mutex mutex_;
  UriParts parts_;
  mutable bool revalidate_ = false;
};

}  // namespace Common
