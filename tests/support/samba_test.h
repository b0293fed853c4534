#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "tests/support/samba_server.h"

namespace Testing {

// Gives each test a server of its own. Root never skips.
class SambaTest : public testing::Test {
 protected:
  void SetUp() override {
    if (const auto obstacle = SambaServer::FindObstacle()) {
      GTEST_SKIP() << *obstacle;
    }
    server.emplace();
  }

  std::optional<SambaServer> server;
};

}  // namespace Testing
