/*
 * Plays cancels, completions and exceptions against JobControl, which performs an action and
 * reports its end to a handler. SafeRun() performs the action and takes the job it returns,
 * Cancel() is passed on to that job, and Completed() ends the run, though not while Perform() or
 * the job's own Cancel() is still on the stack. A table covers the orders of these events; the
 * other tests cover owners, exceptions, reuse and destruction.
 */
#include "async/job_control.h"

#include <functional>
#include <string_view>

#include <gmock/gmock.h>

#include "async/action_adaptor.h"
#include "async/base_job.h"
#include "async/immediate_action.h"
#include "tests/async/throwers.h"
#include "tests/support/assertion_recorder.h"
#include "tests/support/trace_recorder.h"

namespace Async {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

class ScriptedJob final : public BaseJob {
 public:
  explicit ScriptedJob(std::function<void()> onCancel) : onCancel_(std::move(onCancel)) {}
  void Cancel() override { onCancel_(); }

 private:
  const std::function<void()> onCancel_;
};

// Events are letters: 'x' cancels the control; 's', 'f' and 'c' complete it with success, error 7 and the cancelled
// error; '!' throws error 8.
void Play(JobControl& control, std::string_view events) {
  for (const char event : events) {
    if (event == 'x') {
      control.Cancel();
    } else if (event == '!') {
      throw Failure(8);
    } else {
      control.Completed(event == 's' ? Common::Success : Failure(event == 'f' ? 7 : 0xF90002));
    }
  }
}

TEST(JobControl, SettlesEveryOrderOfEvents) {
  const struct {
    std::string_view before, inPerform, inJobCancel, after;
    // A failure that completes a started run inside SafeRun() or after a cancel gets 0xF90004 in
    // front; one that ends an undisturbed run later arrives bare, as {7} in the second case.
    // 0xF90006 marks what Perform() threw, which counts even if a completion came before it, as in
    // "s!".
    Codes result;
    int jobCancels;
    // Tells whether a cancel is left over for the next run. Success or an ordinary failure leaves
    // it pending; a cancelled completion that follows it uses it up, and so does an exception from
    // Perform(). With "cx" inside Perform() the cancel comes after the completion and therefore
    // stays pending.
    bool nextRunIsCancelled;
  } cases[] = {
      {"", "", "", "s", {}, 0, false},
      {"", "", "", "f", {7}, 0, false},
      {"", "s", "", "", {}, 0, false},
      {"", "f", "", "", {0xF90004, 7}, 0, false},
      {"xx", "!", "", "", {0xF90002}, 0, false},
      {"", "", "", "sx", {}, 0, true},

      // A cancel inside Perform().
      {"", "xs", "", "", {}, 0, true},
      {"", "cx", "", "", {0xF90004, 0xF90002}, 0, true},
      {"", "x", "c", "", {0xF90004, 0xF90002}, 1, false},
      {"", "x", "xs", "", {}, 1, true},
      {"", "x", "", "xc", {0xF90004, 0xF90002}, 1, false},
      {"", "x", "!", "f", {0xF90004, 7}, 1, true},

      // A cancel while the completion is awaited.
      {"", "", "c", "x", {0xF90004, 0xF90002}, 1, false},
      {"", "", "s", "x", {}, 1, true},
      {"", "", "", "xxc", {0xF90004, 0xF90002}, 1, false},
      {"", "", "", "xs", {}, 1, true},
      {"", "", "xcx", "x", {0xF90004, 0xF90002}, 1, false},
      {"", "", "!", "xc", {0xF90004, 0xF90002}, 1, false},

      // Perform() throws.
      {"", "!", "", "", {0xF90006, 8}, 0, false},
      {"", "s!", "", "", {0xF90006, 8}, 0, false},
      {"", "x!", "", "", {0xF90006, 8}, 0, false},
      {"", "sx!", "", "", {0xF90006, 8}, 0, false},
  };
  const AssertionRecorder assertions;
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.before << '|' << test.inPerform << '|' << test.inJobCancel << '|'
                                    << test.after);
    JobControl control;
    Detail::NullJob owner;
    RecordingHandler handler;
    int jobCancels = 0;
    ActionRefAdaptor action([&](ActionHandler&) {
      Play(control, test.inPerform);
      // The script may already have completed the control, as "s" does, but the handler must not
      // hear of it before Perform() has returned.
      EXPECT_EQ(handler.Count(), 0U);
      return std::make_shared<ScriptedJob>([&] {
        ++jobCancels;
        Play(control, test.inJobCancel);
        EXPECT_EQ(handler.Count(), 0U) << "The run must not end while its job is being cancelled.";
      });
    });

    Play(control, test.before);
    control.SafeRun(action, handler, &owner);
    Play(control, test.after);
    EXPECT_EQ(CodesOf(handler.Result()), test.result);
    EXPECT_EQ(jobCancels, test.jobCancels);

    RecordingHandler next;
    // This action would succeed at once, so a cancelled result can only stem from a cancel that
    // the first run did not use up.
    control.SafeRun(*MakeImmediateSuccessAction(), next, &owner);
    EXPECT_EQ(CodesOf(next.Result()), test.nextRunIsCancelled ? Codes{0xF90002} : Codes{});
  }
  EXPECT_THAT(assertions.Conditions(), ElementsAre());
}

TEST(JobControl, AwaitsACancelledRunThatHasNoJob) {
  JobControl control;
  RecordingHandler handler;
  // The cancel arrives during Perform(), and the null return leaves no job to pass it on to. The
  // run still has to wait for Completed(), since the action may be at work.
  ActionRefAdaptor action([&](ActionHandler&) { return control.Cancel(), nullptr; });
  control.SafeRun(action, handler, nullptr);
  EXPECT_EQ(handler.Count(), 0U);
  Play(control, "c");
  EXPECT_EQ(CodesOf(handler.Result()), Codes{0xF90002});
}

TEST(JobControl, WrapsAFailureInTheOwnersDescriptionIfItHasOne) {
  struct Owner final : BaseJob {
    // A throwing Describe() must not hide the failure: the run then reports the bare error 7
    // instead of one with the owner's text.
    Description Describe() const override { return broken ? throw std::bad_alloc() : Description{{}, u"Copying"}; }
    void Cancel() override {}
    bool broken = false;
  } owner;
  const auto run = [&] {
    RecordingHandler handler;
    JobControl().SafeRun(*MakeImmediateResultAction(Failure(7)), handler, &owner);
    return handler.Result();
  };

  EXPECT_EQ(run().GetMessage(), u"Copying");
  owner.broken = true;
  EXPECT_EQ(CodesOf(run()), Codes{7});
}

TEST(JobControl, ReportsWhatPerformThrowsAndTracesWhatTheHandlerThrows) {
  for (const Thrower& thrower : Throwers) {
    const TraceRecorder trace;
    Common::Error result;
    // The thrower strikes twice: first in the action, which the handler receives as the 'Start
    // job' failure, and then in the handler itself. Nobody is left to receive the second one, so
    // it is traced as 'Finish job'.
    RecordingHandler handler([&](const Common::Error& error) { result = error, thrower.raise(); });
    ActionRefAdaptor action([&](ActionHandler&) { return thrower.raise(), nullptr; });
    JobControl().SafeRun(action, handler, nullptr);

    EXPECT_EQ(CodesOf(result), thrower.codes);
    EXPECT_TRUE(result.GetMessage().starts_with(u"The operation 'Start job' has failed"));
    const auto records = trace.Records();
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[1].level, 4);
    EXPECT_EQ(CodesOf(records[1].error), thrower.codes);
    EXPECT_TRUE(records[1].error.GetMessage().starts_with(u"The operation 'Finish job' has failed"));
  }
}

TEST(JobControl, KeepsTheFirstOfTwoCompletions) {
  const AssertionRecorder assertions;
  JobControl control;
  RecordingHandler handler;
  ActionRefAdaptor action([&](ActionHandler&) { return Play(control, "fs"), nullptr; });
  control.SafeRun(action, handler, nullptr);
  EXPECT_EQ(CodesOf(handler.Result()), Codes{7});
  EXPECT_THAT(assertions.Conditions(), ElementsAre(R"(!"State logic broken. Second Completed() called.")"));
}

TEST(JobControl, TheHandlerMayRunItAgainAndDestroyIt) {
  auto control = std::make_unique<JobControl>();
  ManualAction action;
  RecordingHandler second([&](const Common::Error&) { control.reset(); });
  // Completing the first run starts the second from inside its handler. Cancel() then ends the
  // second run, whose handler destroys the control while Cancel() is still executing, so
  // JobControl must not touch its members after such a call.
  RecordingHandler first([&](const Common::Error&) { control->SafeRun(action, second, nullptr); });
  control->SafeRun(action, first, nullptr);
  action.Complete();
  control->Cancel();
  EXPECT_EQ(first.Result(), Common::Success);
  EXPECT_EQ(CodesOf(second.Result()), Codes{0xF90002});
}

TEST(JobControl, ReportsItsDestructionDuringARun) {
  const AssertionRecorder assertions;
  ManualAction action;
  RecordingHandler handler;
  // The temporary dies at the end of this statement, while the action is still pending.
  JobControl().SafeRun(action, handler, nullptr);
  EXPECT_THAT(assertions.Conditions(), ElementsAre(HasSubstr("Premature JobControl destruction.")));
}

}  // namespace
}  // namespace Async
