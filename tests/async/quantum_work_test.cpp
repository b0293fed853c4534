/*
 * Checks that work split into quanta can be cancelled between them. The work hands each quantum to
 * a QuantumProcessor, whose Process() returns either the quantum's own error or the cancelled
 * error; the work has to stop at the first failure and return it, which is how a cancel reaches
 * the handler.
 */
#include "async/quantum_work.h"

#include <functional>

#include <gmock/gmock.h>

#include "async/quantum_work_adaptor.h"
#include "tests/support/assertion_recorder.h"
#include "tests/support/async_services.h"

namespace Async {
namespace {

using namespace Testing;

// Runs up to ten quanta, each of which calls `body` with its number, and then fails with error 9.
class TenQuanta final : public QuantumWork {
 public:
  explicit TenQuanta(std::function<Common::Error(int)> body) : body_(std::move(body)) {}

  Common::Error Run(QuantumProcessor& processor) override {
    for (int number = 1; number <= 10; ++number) {
      QuantumRefAdaptor quantum([&] { return body_(number); });
      if (Common::Error error = processor.Process(quantum); error.IsFailure()) {
        return error;
      }
    }
    return Failure(9);
  }

 private:
  const std::function<Common::Error(int)> body_;
};

TEST(QuantumWork, ACancelTakesEffectBetweenQuanta) {
  const struct {
    int cancelIn, failIn, lastQuantum;
    // In {3, -1, 3, 0xF90002} quantum 3 cancels the job but still runs to its end, and quantum 4
    // never starts. In the last case quantum 3 also fails with 7, and the cancel takes precedence.
    Common::ErrorCode result;
  } cases[] = {{-1, -1, 10, 9}, {-1, 4, 4, 7}, {0, -1, 0, 0xF90002}, {3, -1, 3, 0xF90002}, {3, 3, 3, 0xF90002}};
  for (const auto& test : cases) {
    ManualService service;
    RecordingHandler handler;
    std::shared_ptr<Job> job;
    int lastQuantum = 0;
    const auto body = [&](int number) {
      lastQuantum = number;
      if (number == test.cancelIn) {
        job->Cancel();
      }
      return number == test.failIn ? Failure(7) : Common::Success;
    };
    job = ExecuteQuantumWork(service, std::make_unique<TenQuanta>(body), handler);
    // Calls the body as number 0 after the work was queued and before RunAll() executes it, so
    // that cancelIn 0 cancels ahead of the first quantum. `job` must be assigned by then.
    static_cast<void>(body(0));
    service.RunAll();
    EXPECT_EQ(lastQuantum, test.lastQuantum);
    EXPECT_EQ(CodesOf(handler.Result()), Codes{test.result});
  }
}

TEST(QuantumWork, ExecutesOnlyOnce) {
  const AssertionRecorder assertions;
  TenQuanta work([](int) { return Common::Success; });
  Detail::QuantumWorkAdaptor adaptor(work);
  EXPECT_EQ(CodesOf(adaptor.Execute()), Codes{9});
  EXPECT_EQ(CodesOf(adaptor.Execute()), Codes{0xF90002});
  EXPECT_EQ(assertions.Count(), 1U);
}

}  // namespace
}  // namespace Async
