#include "common/text/localized_text.h"

#include <gtest/gtest.h>

#include "common/text/text_table.h"
#include "host/platform/texts.h"
#include "tests/support/at_once.h"

namespace Common {
namespace {

std::vector<std::byte> MakeOtherLanguage() {
  return Host::BuildTextTable([](MessageKey) { return u"Fehler"; });
}

TEST(LocalizedText, FollowsTheLanguageAndKeepsEarlierTexts) {
  const char16_t* const english = GetLocalizedText(MessageKey::DescribeErrorLabel);
  EXPECT_STREQ(GetLocalizedName(MessageKey::CalendarFallbackLocale), "en_US");

  const std::vector<std::byte> table = MakeOtherLanguage();
  Host::SetTextTable(table.data());
  EXPECT_EQ(Format(MessageKey::DescribeErrorLabel), u"Fehler");
  EXPECT_EQ(StringView(english), u"Error");
  Host::SetTextTable(nullptr);
}

TEST(LocalizedText, AbortsOnTheTableOfAnotherModule) {
  GetLocalizedText(MessageKey::DescribeErrorLabel);
  std::vector<std::byte> table = MakeOtherLanguage();
  table[offsetof(TextTable, identity)] ^= std::byte{1};
  EXPECT_EXIT(Host::SetTextTable(table.data()), testing::KilledBySignal(SIGABRT), "");
}

// Exits with the number of subscriptions.
[[noreturn]] void RaceFirstLookups() {
  Testing::CallAtOnce(8, [](std::size_t) { GetLocalizedText(MessageKey::DescribeErrorLabel); });
  std::exit(static_cast<int>(Host::CountLanguageSubscriptions()));
}

TEST(LocalizedText, RacingFirstLookupsSubscribeOnce) {
  // This style starts a new process, in which nothing has been looked up yet.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RaceFirstLookups(), testing::ExitedWithCode(1), "^$");
}

}  // namespace
}  // namespace Common
