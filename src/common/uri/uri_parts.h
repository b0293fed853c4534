#pragma once

#include <cstdint>

#include "common/text/string.h"

namespace Common {

// The parts of a URI, decoded and without their delimiters. A part that the URI lacks is empty.
struct UriParts {
  static constexpr std::int32_t NoPort = -1;

  // ASCII letters are in lower case.
  String scheme;
  // A password is never kept.
  String user;
  // ASCII letters are in lower case, unless they were written as escapes.
  String host;
  // The bits of an unsigned number.
  std::int32_t port = NoPort;
  // With its slashes and backslashes as written.
  String path;
  String query;
  String fragment;

  friend bool operator==(const UriParts&, const UriParts&) = default;
};

}  // namespace Common
