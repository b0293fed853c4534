/*
 * Checks how exceptions become errors at the edge of a call. CallGuarded() returns the error that
 * an OperationDescription makes of an exception, and RunGuarded() hands it to a handler.
 * SynchronousAction does the same for its body, completes its handler inside Perform() and so has
 * no job to return.
 */
#include "async/guarded_call.h"

#include <pthread.h>

#include <new>

#include <gmock/gmock.h>

#include "async/synchronous_action.h"
#include "tests/async/throwers.h"
#include "tests/support/trace_recorder.h"

namespace Async {
namespace {

using namespace Testing;

TEST(GuardedCall, TurnsEveryExceptionIntoTheDescriptionsError) {
  const TextDescription description(QUARRIN_HERE, 5, u"error", u"<{0}>", u"unknown");
  // One entry for each thrower, in the order of Throwers. An error that was thrown becomes the
  // cause, {5, 7}; the text of a standard exception replaces {0}, so "abc" gives "<abc>"; all else
  // gets the fixed text.
  const std::pair<Codes, Common::String> expected[] = {{{5, 7}, u"error"}, {{5}, u"<abc>"}, {{5}, u"unknown"}};
  for (std::size_t i = 0; i < Throwers.size(); ++i) {
    RecordingHandler handler;
    RunGuarded([&] { return Throwers[i].raise(), Common::Success; }, description, handler);
    EXPECT_EQ(std::pair(CodesOf(handler.Result()), handler.Result().GetMessage()), expected[i]);
  }
  EXPECT_EQ(CodesOf(CallGuarded([] { return Failure(7); }, description)), Codes{7});
}

TEST(GuardedCall, SurvivesADescriptionThatThrows) {
  class Throwing final : public OperationDescription {
    Common::Error DescribeException(const Common::Error&) const override { throw Failure(9); }
    Common::Error DescribeStdException(const std::exception&) const override { throw Failure(9); }
    Common::Error DescribeUnknownException() const override { throw std::bad_alloc(); }
  };
  // When the description itself throws, a thrown library error is returned as it was, {7}, and not
  // replaced by error 9. The other two exceptions carry no error to fall back on and end as
  // 0xFFF2.
  const Codes expected[] = {{7}, {0xFFF2}, {0xFFF2}};
  for (std::size_t i = 0; i < Throwers.size(); ++i) {
    EXPECT_EQ(CodesOf(CallGuarded([&] { return Throwers[i].raise(), Common::Success; }, Throwing())), expected[i]);
  }
}

TEST(GuardedCall, LetsTheThreadBeUnwound) {
  static int exitValue = 0;
  const auto body = [](void*) -> void* {
    // With glibc, pthread_exit() unwinds the stack like an exception, and a catch (...) that does
    // not rethrow it aborts the process. The joined value proves that the unwinding went through:
    // a normal return would give null.
    static_cast<void>(CallGuarded([]() -> Common::Error { pthread_exit(&exitValue); },
                                  TextDescription(QUARRIN_HERE, 5, nullptr, nullptr, nullptr)));
    return nullptr;
  };
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, nullptr, body, nullptr), 0);
  void* result = nullptr;
  pthread_join(thread, &result);
  EXPECT_EQ(result, &exitValue);
}

TEST(SynchronousAction, ReportsExceptionsOfItsBody) {
  const Codes expected[] = {{0xF9000B, 7}, {0xF9000B}, {0xF9000B}};
  for (std::size_t i = 0; i < Throwers.size(); ++i) {
    RecordingHandler handler;
    EXPECT_EQ(MakeSynchronousAction([&] { return Throwers[i].raise(), Common::Success; })->Perform(handler), nullptr);
    EXPECT_EQ(CodesOf(handler.Result()), expected[i]);
    EXPECT_STREQ(handler.Result().GetLocation().function, "Perform");
  }
}

TEST(SynchronousAction, TracesWhatItsHandlerThrows) {
  const TraceRecorder trace;
  // The handler has already received the result, so its exception can only be traced; it must not
  // leave Perform().
  RecordingHandler handler([](const Common::Error&) { throw Failure(7); });
  EXPECT_EQ(MakeSynchronousAction([] { return Common::Success; })->Perform(handler), nullptr);
  ASSERT_EQ(trace.Records().size(), 1U);
  EXPECT_EQ(CodesOf(trace.Records()[0].error), (Codes{0xF90006, 7}));
}

TEST(SynchronousAction, AppliesItsContextToFailuresOnly) {
  struct WithContext final : SynchronousAction {
    Common::Error Execute() override { return result; }
    // Puts error 8 in front of the failure, 7 becoming {8, 7}. Were it applied to a success as
    // well, the first check below would see error 8.
    Common::Error ApplyContext(const Common::Error& error) override { return Failure(8).WithCause(error); }
    Common::Error result;
  } action;

  EXPECT_EQ(PerformAndAwait(action), Common::Success);
  action.result = Failure(7);
  EXPECT_EQ(CodesOf(PerformAndAwait(action)), (Codes{8, 7}));
}

}  // namespace
}  // namespace Async
