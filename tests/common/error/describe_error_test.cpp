#include "common/error/describe_error.h"

#include <gtest/gtest.h>

#include "common/error/make_error.h"

namespace Common {
namespace {

TEST(DescribeError, ShowsEveryRecordWithABarBeforeEachFurtherLine) {
  const Error error = MakeErrorWithProperty(0xAC0002, u"one\ntwo", {0x1F, "f.cpp", "F", 67}, "string", "\xC3\xA9\nb")
                          .WithCause(MakeErrorWithTraceLevel(7, nullptr, {0, nullptr, nullptr, 5}));
  EXPECT_EQ(ConvertToUtf8(DescribeError(error)),
            "Error 0xac0002: one\n"
            "| two\n"
            "| Line tag: 0x1f\n"
            "| File: f.cpp:67\n"
            "| Function: F\n"
            "| string: é\n"
            "| b\n"
            "| $module: quarrin_glxa64_35320\n"
            "|\n"
            "| Caused by 0x7\n"
            "| Line tag: 0x0\n"
            "| TraceLevel: 0x1\n"
            "| $module: quarrin_glxa64_35320");
}

TEST(DescribeError, BeginsNoLineWithoutABarForALineBreakInTheNameOfAProperty) {
  const Error error = MakeErrorWithProperty(0x10, nullptr, {}, "first\nsecond", "value");
  EXPECT_EQ(ConvertToUtf8(DescribeError(error)),
            "Error 0x10\n"
            "| Line tag: 0x0\n"
            "| first\n"
            "| second: value\n"
            "| $module: quarrin_glxa64_35320");
}

TEST(DescribeError, CountsARecordWithCodeZeroAsSuccess) {
  EXPECT_EQ(DescribeError(Success), u"No error");
  EXPECT_EQ(DescribeError(MakeErrorWithTraceLevel(0, u"text", {})), u"No error");
}

}  // namespace
}  // namespace Common
