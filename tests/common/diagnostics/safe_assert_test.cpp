#include "common/diagnostics/safe_assert.h"

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/diagnostics/debugger.h"
#include "tests/support/assertion_recorder.h"
#include "tests/support/scoped_environment.h"

namespace Common {
namespace {

using testing::Eq;
using testing::ExitedWithCode;
using testing::KilledBySignal;
using testing::MatchesRegex;

const std::string Report = "Assertion failed: a < b, file x.cpp, line 7\n";

// The configuration is read once per process, so each case runs in a process of its own.
class SafeAssertDeathTest : public testing::Test {
 protected:
  SafeAssertDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

  static void Configure(const char* reactions, const char* logFile = nullptr) {
    unsetenv("VENDREL_SAFE_ASSERT");
    unsetenv("VENDREL_SAFE_ASSERT_LOGFILE");
    if (reactions != nullptr) {
      setenv("VENDREL_SAFE_ASSERT", reactions, 1);
    }
    if (logFile != nullptr) {
      setenv("VENDREL_SAFE_ASSERT_LOGFILE", logFile, 1);
    }
    SetSafeAssertTraceCallback([](int level, std::uint16_t code1, std::uint16_t code2, const char* text) {
      std::fprintf(stderr, "trace %d %d %d: %s\n", level, code1, code2, text);
    });
  }

  // Exits with the result of the handler.
  [[noreturn]] static void Fail(const char* reactions, const char* logFile = nullptr) {
    Configure(reactions, logFile);
    std::exit(SafeAssertFailed("a < b", "x.cpp", 7));
  }
};

TEST_F(SafeAssertDeathTest, ByDefaultLogsAndTracesTheReportAndTheStack) {
  const std::string frames = "([^\n]*\\[0x[0-9a-f]+\\] *\n)+";
  const auto output = MatchesRegex(Report + "trace 5 0 27: " + Report + frames + "trace 5 0 27: " + frames);
  EXPECT_EXIT(Fail(nullptr, "stdout"), ExitedWithCode(1), output);
  EXPECT_EXIT(Fail("", "stdout"), ExitedWithCode(1), output);
}

TEST_F(SafeAssertDeathTest, RunsOnlyTheSelectedReactions) {
  EXPECT_EXIT(Fail("log"), ExitedWithCode(1), Eq(Report));
  EXPECT_EXIT(Fail("event"), ExitedWithCode(1), Eq("trace 5 0 27: " + Report));
  EXPECT_EXIT(Fail("stack debug"), ExitedWithCode(1), Eq(""));
  EXPECT_EXIT(Fail("0x24"), KilledBySignal(SIGABRT), Eq(Report));
  EXPECT_EXIT(Fail("log abort unknown"), ExitedWithCode(0), Eq(""));
}

TEST_F(SafeAssertDeathTest, BreaksOnlyIntoAnAttachedDebugger) {
  if (IsDebuggerAttached()) {
    GTEST_SKIP() << "The test plays the debugger itself.";
  }
  EXPECT_EXIT(Fail("break msgbox"), ExitedWithCode(1), Eq(""));

  // Exits with the signal that has stopped a traced child, or with 0 if the child ran to its end.
  const auto debug = [](const char* reactions, const char* condition) {
    Configure(reactions);
    const pid_t child = fork();
    if (child == 0) {
      ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
      _exit(SafeAssertReport(condition, "x.cpp", 7, nullptr));
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSTOPPED(status)) {
      _exit(0);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    _exit(WSTOPSIG(status));
  };
  EXPECT_EXIT(debug("break", nullptr), ExitedWithCode(SIGTRAP), "");
  EXPECT_EXIT(debug("msgbox", "a < b"), ExitedWithCode(SIGTRAP), "");
  EXPECT_EXIT(debug("msgbox", nullptr), ExitedWithCode(0), "");
}

TEST_F(SafeAssertDeathTest, LogFileGetsTheReportEvenIfTheProcessAborts) {
  // The test's own process chooses the name; the processes of the cases inherit it.
  const char* const inherited = std::getenv("QUARRIN_TEST_LOG");
  const std::string path = inherited != nullptr ? inherited : testing::TempDir() + "assert" + std::to_string(getpid());
  const Testing::ScopedEnvironment name("QUARRIN_TEST_LOG", path.c_str());

  EXPECT_EXIT(Fail("log log", path.c_str()), ExitedWithCode(1), Eq(""));
  EXPECT_EXIT(Fail("log abort", path.c_str()), KilledBySignal(SIGABRT), Eq(""));
  std::ostringstream log;
  log << std::ifstream(path).rdbuf();
  EXPECT_EQ(log.str(), Report + Report);
  std::filesystem::remove(path);
}

TEST_F(SafeAssertDeathTest, LogStaysOnStandardErrorUnlessAnotherOutputIsUsable) {
  EXPECT_EXIT(Fail("log", "/nonexistent/log"), ExitedWithCode(1), Eq(Report));
  EXPECT_EXIT(Fail("log", "stderr"), ExitedWithCode(1), Eq(Report));

  // Only standard error is captured, so standard output takes its place.
  const auto failOnStandardOutput = [] {
    dup2(STDERR_FILENO, STDOUT_FILENO);
    close(STDERR_FILENO);
    Fail("log", "stdout");
  };
  EXPECT_EXIT(failOnStandardOutput(), ExitedWithCode(1), testing::EndsWith(Report));
}

TEST(SafeAssert, ReportsOnlyAFalseConditionAndGoesOn) {
  const Testing::AssertionRecorder assertions;
  int evaluations = 0;
  QUARRIN_ASSERT(++evaluations == 1);
  QUARRIN_ASSERT(++evaluations == 1);
  QUARRIN_ASSERT_FAILED("unreachable");
  EXPECT_EQ(evaluations, 2);
  EXPECT_THAT(assertions.Conditions(), testing::ElementsAre("++evaluations == 1", "unreachable"));
}

TEST(SafeAssert, CutsALongReport) {
  const Testing::AssertionRecorder assertions;
  QUARRIN_ASSERT_FAILED(std::string(1000, 'x').c_str());
  EXPECT_THAT(assertions.Conditions(), testing::ElementsAre(std::string(521, 'x')));
}

TEST(SafeAssert, SurvivesAThrowingTraceCallback) {
  const Testing::AssertionRecorder quiet;
  const SafeAssertTraceCallback previous = SetSafeAssertTraceCallback(
      [](int, std::uint16_t, std::uint16_t, const char*) { throw std::runtime_error("broken"); });
  EXPECT_EQ(SafeAssertFailed("a < b", "x.cpp", 7), 1);
  SetSafeAssertTraceCallback(previous);
}

}  // namespace
}  // namespace Common
