/*
 * Checks, through the entries under /proc/self, that loading the module adds no thread and that
 * the library is no longer mapped once its host object is gone.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "tests/support/hosted_module.h"

namespace Testing {
namespace {

bool IsModuleMapped() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.ends_with("/libquarrin.so")) {
      return true;
    }
  }
  return false;
}

std::ptrdiff_t CountThreads() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

TEST(Library, StartsNoThreadAndIsGoneAfterUnloading) {
  {
    const std::ptrdiff_t threads = CountThreads();
    const HostedModule host;
    host.files->Add(u"docs/a");
    auto& smb = host.Smb();
    EXPECT_LE(CountThreads(), threads);

    EXPECT_EQ(NamesOf(List(smb, KeyOf(u""), MakeLogonOptions(u"ann", u"secret"))), Names{"docs"});
    EXPECT_EQ(NamesOf(List(smb, KeyOf(u"missing/"))), Names{"error"});
    // Shows that the search finds the library while it is loaded; without this, the check after
    // the block would prove little.
    EXPECT_TRUE(IsModuleMapped());
  }
  EXPECT_FALSE(IsModuleMapped());
}

}  // namespace
}  // namespace Testing
