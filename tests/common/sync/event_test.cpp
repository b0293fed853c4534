#include "common/sync/event.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace Common {
namespace {

using namespace std::chrono_literals;

constexpr bool ManualReset = true;
constexpr bool AutomaticReset = false;

bool IsAsleep(pid_t thread) {
  std::string status;
  std::getline(std::ifstream("/proc/self/task/" + std::to_string(thread) + "/stat"), status);
  return status.find(") S ") != std::string::npos;
}

// Starts a thread that waits for the event, and returns once it is blocked.
std::future<bool> StartWaiting(Event& event, std::uint32_t milliseconds = Event::NoTimeout) {
  std::atomic<pid_t> thread = 0;
  auto result = std::async(std::launch::async, [&event, &thread, milliseconds] {
    thread = gettid();
    return event.Wait(milliseconds);
  });
  while (thread == 0 || !IsAsleep(thread)) {
    std::this_thread::yield();
  }
  return result;
}

TEST(Event, AutomaticResetIsTakenByOneWait) {
  Event event(AutomaticReset, true);
  EXPECT_TRUE(event.Wait(0));
  EXPECT_FALSE(event.Wait(0));
  event.Set();
  event.Set();
  EXPECT_TRUE(event.Wait());
  EXPECT_FALSE(event.Wait(0));
}

TEST(Event, AutomaticResetReleasesOneWaiterAtATimeInOrder) {
  Event event(AutomaticReset, false);
  auto first = StartWaiting(event);
  auto second = StartWaiting(event, 600000);
  event.Set();
  EXPECT_TRUE(first.get());
  EXPECT_FALSE(event.Wait(0));
  EXPECT_EQ(second.wait_for(0s), std::future_status::timeout);
  event.Set();
  EXPECT_TRUE(second.get());
}

TEST(Event, SetsInARowReachDifferentWaiters) {
  Event event(AutomaticReset, false);
  auto first = StartWaiting(event);
  auto second = StartWaiting(event);
  event.Set();
  event.Set();
  EXPECT_TRUE(first.get() && second.get());
}

TEST(Event, ManualResetReleasesEveryWaiterAndStaysSet) {
  Event event(ManualReset, false);
  std::future<bool> waiters[] = {StartWaiting(event), StartWaiting(event), StartWaiting(event)};
  event.Set();
  for (auto& waiter : waiters) {
    EXPECT_TRUE(waiter.get());
  }
  EXPECT_TRUE(event.Wait(0));
  EXPECT_TRUE(event.Wait(0));
}

TEST(Event, TimedOutWaitConsumesNothing) {
  Event event(AutomaticReset, false);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(event.Wait(20));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 19ms);
  event.Set();
  EXPECT_TRUE(event.Wait(0));
}

TEST(Event, WokenThreadMayDestroyItAtOnce) {
  for (int round = 0; round < 200; ++round) {
    auto event = std::make_unique<Event>(ManualReset, false);
    const std::jthread setter([&shared = *event] { shared.Set(); });
    EXPECT_TRUE(event->Wait());
    event.reset();
  }
}

}  // namespace
}  // namespace Common
