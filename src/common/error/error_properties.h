#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "common/error/error.h"

namespace Common {

// A named value of an error record. It borrows its texts.
struct ErrorProperty {
  std::string_view name;
  std::variant<std::int64_t, std::string_view, StringView> value;
};

// The properties of the first record, in the order it lists them, empty names included. Valid while `error` is.
std::vector<ErrorProperty> ListProperties(const Error& error);

// An error with copies of exactly these properties; "$module" is not added. No name may hold a comma. Where a name
// occurs twice, the first value is the one that is found.
Error MakeErrorWithProperties(ErrorCode code, StringView message, const ErrorLocation& location,
                              std::span<const ErrorProperty> properties) noexcept;

}  // namespace Common
