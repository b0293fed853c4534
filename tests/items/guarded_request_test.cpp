#include "items/guarded_request.h"

#include <gtest/gtest.h>

#include "tests/support/async_fixtures.h"

namespace Vorel::Zat {
namespace {

TEST(GuardedRequest, AStartThatThrowsCompletesTheHandlerEvenWithTheCodeOfSuccess) {
  Testing::RecordingHandler handler;
  const auto start = []() -> std::shared_ptr<Async::Job> { throw Testing::Failure(0); };
  EXPECT_EQ(StartGuarded(QUARRIN_HERE, handler, start), nullptr);
  EXPECT_EQ(handler.Count(), 1U);
}

}  // namespace
}  // namespace Vorel::Zat
