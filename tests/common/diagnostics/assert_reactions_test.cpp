#include "common/diagnostics/assert_reactions.h"

#include <string>

#include <gtest/gtest.h>

namespace Common {
namespace {

TEST(AssertReactions, AreANumberOrWords) {
  const std::pair<std::string, AssertReactions> cases[] = {
      {"0x24", 0x24},
      {"24", 0x24},
      {"abc", 0xABC},
      // A prefix anywhere makes the number start at the third character.
      {"zz0X8", 0x08},
      {"break", 0x01},
      {"debug", 0x02},
      {"event", 0x08},
      {"msgbox", 0x10},
      {"abort", 0x20},
      {" log   stack ", 0x44},
      {"   ", 0},
      {"log" + std::string(124, ' ') + "unread", 0x04},
      {"Stack log", AssertReaction::Off},
      {"log\tstack", AssertReaction::Off},
      {"24 ", AssertReaction::Off},
      {"0", AssertReaction::Off},
      {"0x", AssertReaction::Off},
  };
  for (const auto& [value, reactions] : cases) {
    EXPECT_EQ(ParseAssertReactions(value.c_str()), reactions) << '"' << value << '"';
  }
}

}  // namespace
}  // namespace Common
