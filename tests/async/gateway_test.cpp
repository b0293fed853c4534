/*
 * Drives Gateway and Detail::GatewayLogic through flags: a claim lasts until its flag is released
 * or destroyed. The fixture starts with the exclusive claim taken, so shared requests queue until
 * a test gives it up; the outcome is then read from the handlers, the locks and the `order`
 * string. The last two tests cover WaitCompletionHandler, which passes a result to its target
 * first and then to the waits made from it.
 */
#include "async/gateway.h"

#include <deque>
#include <functional>
#include <string>

#include <gmock/gmock.h>

#include "async/wait_completion_handler.h"
#include "async/waiting_handler.h"
#include "tests/async/stack_probe.h"
#include "tests/support/assertion_recorder.h"
#include "tests/support/async_services.h"

namespace Async {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

class GatewayTest : public testing::Test {
 protected:
  // The handler captures `this`, so a request must keep its address; std::deque::emplace_back()
  // constructs it in place and moves no other element.
  struct Request {
    explicit Request(std::function<void(Request&)> onCompleted)
        : handler([this, onCompleted = std::move(onCompleted)](const Common::Error&) { onCompleted(*this); }) {}

    std::unique_ptr<Gateway::Flag> lock;
    RecordingHandler handler;
    std::shared_ptr<Job> job;
  };

  Request& Acquire(std::function<void(Request&)> onCompleted) {
    Request& request = requests.emplace_back(std::move(onCompleted));
    request.job = gateway.AcquireShared(request.lock, request.handler);
    return request;
  }

  Request& Acquire(char name) {
    return Acquire([this, name](Request& request) { order += request.lock ? name : '-'; });
  }

  // Members are destroyed from the bottom up: `drain` goes first, while the requests and `order`
  // that handlers use still exist, and the recorder goes last. `exclusive` must precede `gateway`,
  // whose constructor fills it.
  const AssertionRecorder assertions;
  std::unique_ptr<Gateway::Flag> exclusive;
  Gateway gateway{exclusive};
  std::deque<Request> requests;
  std::string order;
  ScopedDrain drain;
};

TEST_F(GatewayTest, GrantsInOrderOnceTheExclusiveClaimIsReleased) {
  const ScopedAsyncService none(nullptr);
  // Dropping the handle does not withdraw a request: 'a' is still granted below. The cancelled 'b'
  // ends at once without a lock, hence the lone '-', and the handler that throws must not cost 'c'
  // its turn.
  Acquire('a').job.reset();
  Acquire('b').job->Cancel();
  Acquire([](Request&) { throw Failure(7); });
  Acquire('c');
  EXPECT_EQ(order, "-");

  exclusive->Release();
  EXPECT_EQ(order, "-ac");
  Acquire('d').job->Cancel();
  EXPECT_EQ(order, "-acd");
  EXPECT_EQ(CodesOf(requests[1].handler.Result()), Codes{0xF90002});
  EXPECT_EQ(requests[4].handler.Result(), Common::Success);

  requests.clear();
  exclusive.reset();
  EXPECT_THAT(assertions.Conditions(), ElementsAre());
}

TEST_F(GatewayTest, AHandlerMayDestroyTheFlagThatIsBeingReleased) {
  Acquire([this](Request&) { exclusive.reset(); });
  exclusive->Release();
  requests.clear();
  EXPECT_THAT(assertions.Conditions(), ElementsAre());
}

TEST_F(GatewayTest, HandlersThatReleaseAtOnceDoNotNest) {
  StackProbe stack;
  for (int i = 0; i < 5000; ++i) {
    // Each claim is given back inside its own handler. If that release called the next handler
    // directly, 5000 queued requests would nest 5000 levels deep.
    Acquire([&](Request& request) { stack.Sample(), request.lock.reset(); });
  }
  exclusive.reset();
  Host::DrainAsyncService();
  EXPECT_EQ(requests.back().handler.Count(), 1U);
  EXPECT_TRUE(stack.StayedFlat());
}

TEST_F(GatewayTest, ABlockingHandlerDoesNotHoldUpTheOthers) {
  for (Service* service : {GetService(), static_cast<Service*>(nullptr)}) {
    const ScopedAsyncService scope(service);
    Gateway local(exclusive);
    WaitingHandler last(/*autoReset=*/true);
    // `first` blocks until `last`, queued behind it, has been completed. A gateway that let each
    // handler return before it served the next request would hang here.
    RecordingHandler first([&](const Common::Error&) { EXPECT_EQ(last.Wait(), Common::Success); });
    RecordingHandler second;
    std::unique_ptr<Gateway::Flag> locks[3];
    local.AcquireShared(locks[0], first);
    local.AcquireShared(locks[1], second);
    local.AcquireShared(locks[2], last);
    exclusive.reset();
    Host::DrainAsyncService();
    EXPECT_EQ(first.Count() + second.Count(), 2U);
  }
}

TEST_F(GatewayTest, ReportsASlotThatIsInUse) {
  exclusive.reset();
  Request& request = Acquire('a');
  // The lock still holds the first claim. The handler is called all the same and adds a second
  // 'a', and the misuse is recorded as one assertion.
  gateway.AcquireShared(request.lock, request.handler);
  EXPECT_EQ(order, "aa");
  EXPECT_THAT(assertions.Conditions(), ElementsAre(HasSubstr("Gateway flag is already acquired.")));
}

TEST(GatewayLogic, AnExclusiveRequestWaitsForAllClaimsAndHoldsBackThoseAfterIt) {
  using enum Detail::GatewayLogic::Mode;
  const ScopedAsyncService none(nullptr);
  const auto logic = std::make_shared<Detail::GatewayLogic>();
  logic->TakeExclusiveClaim().reset();

  RecordingHandler handler;
  std::unique_ptr<Gateway::Flag> locks[4];
  const auto held = [&] {
    std::string marks;
    for (const auto& lock : locks) {
      marks += lock ? 'x' : '-';
    }
    return marks;
  };
  logic->Acquire(Shared, locks[0], handler);
  logic->Acquire(Shared, locks[1], handler);
  EXPECT_EQ(logic->Acquire(Exclusive, locks[2], handler)->Describe().text, u"Waiting for exclusive access.");
  // Only shared claims are held here, yet this shared request queues behind the exclusive one;
  // otherwise a stream of shared requests could keep an exclusive one waiting forever.
  EXPECT_EQ(logic->Acquire(Shared, locks[3], handler)->Describe().text, u"Waiting for shared access.");
  EXPECT_EQ(held(), "xx--");

  locks[0].reset();
  EXPECT_EQ(held(), "-x--");
  locks[1].reset();
  EXPECT_EQ(held(), "--x-");
  locks[2].reset();
  EXPECT_EQ(held(), "---x");
  locks[3].reset();
  logic->Acquire(Exclusive, locks[0], handler);
  EXPECT_EQ(held(), "x---");
  EXPECT_EQ(handler.Count(), 5U);
}

TEST(WaitCompletionHandler, WaitsReceiveTheFirstResultOrSuccess) {
  for (const bool propagate : {false, true}) {
    const Codes expected = propagate ? Codes{7} : Codes{};
    RecordingHandler target;
    RecordingHandler early([&](const Common::Error&) { EXPECT_EQ(target.Count(), 1U); });
    RecordingHandler cancelled;
    WaitCompletionHandler waits;
    waits.SetHandler(&target);
    waits.SetPropagateResult(propagate);
    waits.MakeWaitAction()->Perform(cancelled)->Cancel();
    waits.MakeWaitAction()->Perform(early);
    EXPECT_EQ(CodesOf(cancelled.Result()), Codes{0xF90002});

    waits.Completed(Failure(7));
    // The target gets both results, but the waits keep the first: with propagation on, a wait made
    // after this still yields 7, not 8.
    waits.Completed(Failure(8));
    waits.SetPropagateResult(propagate);
    EXPECT_EQ(target.Count(), 2U);
    EXPECT_EQ(CodesOf(early.Result()), expected);
    EXPECT_EQ(CodesOf(PerformAndAwait(*waits.MakeWaitAction())), expected);
  }
}

TEST(WaitCompletionHandler, ReleasesItsWaitsThoughTheTargetDestroysItAndThrows) {
  auto waits = std::make_unique<WaitCompletionHandler>();
  // The target destroys the object whose Completed() is running and then throws. The pending wait
  // must be completed nevertheless, and error 8 must still reach the caller.
  RecordingHandler target([&](const Common::Error&) { waits.reset(), throw Failure(8); });
  RecordingHandler wait;
  waits->SetHandler(&target);
  waits->MakeWaitAction()->Perform(wait);
  EXPECT_ERROR(8, waits->Completed(Common::Success));
  EXPECT_EQ(wait.Result(), Common::Success);
}

}  // namespace
}  // namespace Async
