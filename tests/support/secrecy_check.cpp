/*
 * Joins the log, the trace texts and errors, and the errors shown to the check into one text when
 * it is destroyed, so a single expectation covers them all.
 */
#include "tests/support/secrecy_check.h"

#include <gmock/gmock.h>

#include "common/text/utf.h"

namespace Testing {

SecrecyCheck::~SecrecyCheck() {
  Common::String shown = errors_;
  for (const TraceRecorder::Record& record : trace_.Records()) {
    shown += record.text + Common::DescribeError(record.error);
  }
  EXPECT_THAT(log.Text() + Common::ConvertToUtf8(shown), testing::Not(testing::HasSubstr("hush")));
}

}  // namespace Testing
