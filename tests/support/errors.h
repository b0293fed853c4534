#pragma once

#include <iosfwd>
#include <vector>

#include "common/error/error.h"

namespace Common {

// How GoogleTest shows an error.
void PrintTo(const Error& error, std::ostream* stream);

}  // namespace Common

namespace Testing {

using Codes = std::vector<Common::ErrorCode>;

// The codes of the chain, head first; empty for success.
Codes CodesOf(const Common::Error& error);

// The error that `operation` throws, or success.
template <typename Operation>
Common::Error ErrorThrownBy(Operation operation) {
  try {
    static_cast<void>(operation());
  } catch (const Common::Error& error) {
    return error;
  }
  return Common::Success;
}

}  // namespace Testing

// Expects the expression to throw an error whose first code is `code`.
#define EXPECT_ERROR(code, ...) \
  EXPECT_EQ(::Testing::ErrorThrownBy([&] { static_cast<void>(__VA_ARGS__); }).GetCode(), ::Common::ErrorCode{code})
