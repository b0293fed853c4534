#include "common/diagnostics/trace.h"

#include <gtest/gtest.h>

#include "common/diagnostics/log.h"
#include "tests/support/log_recorder.h"
#include "tests/support/trace_recorder.h"

namespace Common {
namespace {

std::vector<int> LevelsSeenBy(const Testing::TraceRecorder& recorder) {
  std::vector<int> levels;
  for (const auto& record : recorder.Records()) {
    levels.push_back(record.level);
  }
  return levels;
}

TEST(Trace, TheModuleLevelFiltersOnlySinksThatLetIt) {
  const Testing::TraceRecorder everything(true);
  const Testing::TraceRecorder filtered(false);
  TraceText(1, 0, 0, u"");
  WriteTraceData(nullptr, 2, 0, 0, u"", nullptr, 0);
  SetTraceLevel(5);
  TraceError(4, Error(1, {}));
  TraceNarrowText(5, 0, 27, "\xE9");
  SetTraceLevel(TraceLevels::Information);

  EXPECT_EQ(LevelsSeenBy(everything), (std::vector{1, 2, 4, 5}));
  EXPECT_EQ(LevelsSeenBy(filtered), (std::vector{2, 5}));
  EXPECT_EQ(filtered.Records().back().text, u"\xE9");
}

TEST(Trace, ASinkIsBoundAtMostOnce) {
  Testing::TraceRecorder recorder;
  CompositeTraceLogic::Register(&recorder);
  TraceText(2, 0, 0, u"");
  CompositeTraceLogic::Unregister(&recorder);
  TraceText(4, 0, 0, u"");
  EXPECT_EQ(LevelsSeenBy(recorder), std::vector{2});
}

TEST(Log, ReachesTheHostFormatted) {
  const Testing::LogRecorder log;
  QUARRIN_LOG(TraceLevels::Error, "channel", "%s of %d", "one", 2);
  ASSERT_EQ(log.Text(), "one of 2\n");
  EXPECT_EQ(log.Entries()[0].level, 4);
  EXPECT_EQ(log.Entries()[0].channel, "channel");
}

}  // namespace
}  // namespace Common
