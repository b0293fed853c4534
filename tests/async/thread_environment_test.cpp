#include "async/thread_environment.h"

#include <string>
#include <thread>

#include <gmock/gmock.h>

#include "async/gateway.h"
#include "host/platform/thread_environment.h"
#include "tests/support/async_fixtures.h"

namespace Async {
namespace {

using namespace Testing;

// Notes each call by its initial, and throws from the one named by `failing`.
class NotingEnvironment final : public ThreadEnvironment,
                                public ThreadEnvironmentManager,
                                public std::enable_shared_from_this<NotingEnvironment> {
 public:
  std::shared_ptr<ThreadEnvironment> CaptureEnvironment() override { return Note('c'), shared_from_this(); }
  void Apply() override { Note('a'); }
  void Leave() override { Note('l'); }
  void Restore() override { Note('r'); }

  std::string calls;
  char failing = 0;

 private:
  void Note(char call) {
    calls += call;
    if (call == failing) {
      throw Failure(7);
    }
  }
};

TEST(ThreadEnvironmentScope, RestoresTheThreadWhicheverCallFails) {
  for (const auto& [failing, expected] : {std::pair('-', "calr"), {'c', "c"}, {'a', "car"}, {'l', "calr"}}) {
    const auto environment = std::make_shared<NotingEnvironment>();
    environment->failing = failing;
    const ThreadEnvironmentScope empty(*environment, nullptr);
    static_cast<void>(ErrorThrownBy([&] { const ThreadEnvironmentScope scope(*environment, environment); }));
    EXPECT_EQ(environment->calls, expected);
  }
}

TEST(EnvironmentPreservingHandler, LendsItsMakersEnvironmentToTheCompletingThread) {
  std::uint64_t seen = 0;
  RecordingHandler target([&](const Common::Error& result) { seen = Host::GetThreadTag(), throw result; });
  Host::SetThreadTag(1);
  EnvironmentPreservingHandler handler(target);
  Host::SetThreadTag(0);

  std::jthread([&] {
    Host::SetThreadTag(2);
    EXPECT_ERROR(7, handler.Completed(Failure(7)));
    EXPECT_EQ(Host::GetThreadTag(), 2U);
  }).join();
  EXPECT_EQ(seen, 1U);
}

TEST(EnvironmentPreservingHandler, SurroundsTheGrantsOfAGateway) {
  std::unique_ptr<Gateway::Flag> exclusive;
  std::unique_ptr<Gateway::Flag> shared;
  RecordingHandler handler([](const Common::Error&) { EXPECT_EQ(Host::GetThreadTag(), 1U); });
  Host::SetThreadTag(1);
  Gateway(exclusive).AcquireShared(shared, handler);
  Host::SetThreadTag(0);
  exclusive.reset();
  EXPECT_EQ(handler.Count(), 1U);
}

}  // namespace
}  // namespace Async
