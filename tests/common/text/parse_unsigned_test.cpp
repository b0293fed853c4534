/*
 * Runs the 64-bit and the 32-bit parser over the same counted bytes and compares their results.
 */
#include "common/text/parse_unsigned.h"

#include <string>

#include <gtest/gtest.h>

namespace Core {
namespace {

// In the last row reading ends after 63 bytes: 62 zeros and the 7, but not the 8.
TEST(ParseUnsigned, ReadsWhatDigitsThereAre) {
  const struct {
    std::string text;
    std::uint64_t wide;
    // The low 32 bits of the wide result: 4294967297 is 2^32 + 1, which leaves 1.
    std::uint32_t narrow;
  } cases[] = {
      {" +12abc", 12, 12},
      {"abc", 0, 0},
      {"4294967297", 4294967297, 1},
      {"99999999999999999999", UINT64_MAX, UINT32_MAX},
      {std::string(62, '0') + "78", 7, 7},
  };
  for (const auto& row : cases) {
    // The digit after the counted bytes must not be read.
    const std::string buffer = row.text + '9';
    // No row expects 5, so a parser that leaves its output untouched fails.
    std::uint64_t wide = 5;
    std::uint32_t narrow = 5;
    ParseUnsigned64(buffer.data(), row.text.size(), wide);
    ParseUnsigned32(buffer.data(), row.text.size(), narrow);
    EXPECT_EQ(wide, row.wide) << row.text;
    EXPECT_EQ(narrow, row.narrow) << row.text;
  }
}

}  // namespace
}  // namespace Core
