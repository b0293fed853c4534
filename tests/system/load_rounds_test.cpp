#include <pthread.h>

#include <cstddef>
#include <filesystem>
#include <iterator>

#include <gtest/gtest.h>

#include "tests/support/hosted_module.h"
#include "tests/system/failing_allocation.h"

namespace Testing {
namespace {

std::ptrdiff_t CountDescriptors() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

// The lowest free thread-local key; it moves up if keys are left behind.
pthread_key_t FindFreeKey() {
  pthread_key_t key{};
  EXPECT_EQ(pthread_key_create(&key, nullptr), 0);
  EXPECT_EQ(pthread_key_delete(key), 0);
  return key;
}

void LoadBrowseAndUnload() {
  HostedModule host;
  host.files->AddFiles(u"docs/", 20);
  host.AddShareInstance(u"docs", "11111111-0000-0000-0000-000000000000", "22222222-0000-0000-0000-000000000000");
  EXPECT_EQ(NamesOf(List(host.Smb(), KeyOf(u""), MakeLogonOptions(u"ann", u"secret"))), Names{"docs"});
  EXPECT_EQ(NamesOf(List(host.Smb(), KeyOf(u"docs/"))).size(), 20U);
  EXPECT_EQ(NamesOf(Resolve(host.Smb(), KeyOf(u"docs/file3"))), Names{"file3"});
}

TEST(LoadRounds, LeaveNoMemoryDescriptorsOrThreadLocalKeysBehind) {
  constexpr int WarmUp = 10;
  constexpr int Rounds = 200;
  // Containers of the host that grow now and then may keep a few blocks more; anything left behind in each round would
  // be at least as many blocks as there are rounds.
  constexpr std::ptrdiff_t BlockBound = 10;
  for (int round = 0; round < WarmUp; ++round) {
    LoadBrowseAndUnload();
  }
  const std::ptrdiff_t blocks = CountLiveAllocations();
  const std::ptrdiff_t descriptors = CountDescriptors();
  const pthread_key_t key = FindFreeKey();
  for (int round = 0; round < Rounds; ++round) {
    LoadBrowseAndUnload();
  }
  RecordProperty("blockGrowth", static_cast<int>(CountLiveAllocations() - blocks));
  EXPECT_LE(CountLiveAllocations() - blocks, BlockBound);
  EXPECT_EQ(CountDescriptors(), descriptors);
  EXPECT_EQ(FindFreeKey(), key);
}

}  // namespace
}  // namespace Testing
