#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "common/text/string.h"

// Texts of the form key=value&key=value. Values are percent-escaped; keys never are.
namespace Common {

using QueryMap = std::map<String, String, std::less<>>;

// A flag of ParseQueryString().
inline constexpr std::uint32_t LowerCaseQueryKeys = 0x1;

// Replaces the contents of `pairs`. A key ends only at "=", not at "&"; an empty key is dropped, and the first value of
// a key wins. Throws what UriUtils::UnescapeText() throws, and then leaves the pairs before the bad value.
void ParseQueryString(StringView text, QueryMap& pairs, std::uint32_t flags = 0);

// What ParseQueryString() would give for `key`, without decoding or checking the other values.
[[nodiscard]] std::optional<String> FindQueryValue(StringView text, StringView key);

// The same, but it also throws whatever ParseQueryString() would throw for any value. No pairs are built.
[[nodiscard]] std::optional<String> FindCheckedQueryValue(StringView text, StringView key);

[[nodiscard]] String BuildQueryString(const QueryMap& pairs);

}  // namespace Common
