#include "common/system/guid.h"

#include <bit>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/assertion_recorder.h"

namespace Common {
namespace {

constexpr Guid Sample = MakeGuid("33221100-5544-7766-8899-AABBCCDDEEFF");

TEST(Guid, NumericFieldsAreLittleEndianInMemory) {
  EXPECT_THAT((std::bit_cast<std::array<std::uint8_t, 16>>(Sample)),
              testing::ElementsAre(0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD,
                                   0xEE, 0xFF));
  EXPECT_EQ(GuidToString(Sample), "33221100-5544-7766-8899-AABBCCDDEEFF");
  EXPECT_EQ(GuidToText(nullptr, Sample), nullptr);
}

TEST(Guid, ParsesLeniently) {
  const std::pair<const char*, const char*> cases[] = {
      {"abcdef01-2345-6789-abcd-ef0123456789", "ABCDEF01-2345-6789-ABCD-EF0123456789"},
      {"33221100-5544-7766-8899-AABBCCDDEEFF00}", "33221100-5544-7766-8899-AABBCCDDEEFF"},
      {" 1-\t2-3-4 5-6 7 8 9 a b", "00000001-0002-0003-0405-060708090A0B"},
      {"0x1F-+2--1-0000-000000000000", "0000001F-0002-FFFF-0000-000000000000"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(GuidToString(MakeGuid(text)), expected) << text;
  }
}

TEST(Guid, FailedParseChangesNothing) {
  for (const char* text : {"", "{33221100-5544-7766-8899-AABBCCDDEEFF}", "11111111-1111-1111-1111-1111111111",
                           "111111111-111-1111-1111-111111111111", "11111111-1111-1111-1111111111111111",
                           "11111111 -1111-1111-1111-111111111111", "11111111-1111-1111-1111", "1-2-3-g"}) {
    Guid guid = Sample;
    EXPECT_FALSE(ParseGuid(guid, text)) << text;
    EXPECT_EQ(guid, Sample) << text;
    EXPECT_EQ(MakeGuid(text), Guid{}) << text;
  }
}

TEST(Guid, IsOrderedByNumericFields) {
  // A comparison of the bytes in memory would order the first three pairs the other way round.
  EXPECT_LT((Guid{0x00FF, 9, 9, {9}}), (Guid{0x0100, 0, 0, {}}));
  EXPECT_LT((Guid{1, 0x00FF, 9, {9}}), (Guid{1, 0x0100, 0, {}}));
  EXPECT_LT((Guid{1, 1, 0x00FF, {9}}), (Guid{1, 1, 0x0100, {}}));
  EXPECT_LT((Guid{1, 1, 1, {0x7F, 9}}), (Guid{1, 1, 1, {0x80}}));
}

TEST(Guid, CreatesDistinctVersion4Values) {
  std::set<Guid> seen;
  for (int i = 0; i < 100; ++i) {
    Guid guid;
    ASSERT_TRUE(CreateGuid(guid));
    EXPECT_THAT(GuidToString(guid), testing::MatchesRegex(".{14}4.{4}[89AB].{16}"));
    EXPECT_TRUE(seen.insert(guid).second);
  }
}

TEST(Guid, MisuseIsReportedAndFails) {
  const Testing::AssertionRecorder assertions;
  Guid guid = Sample;
  EXPECT_FALSE(CreateGuid(guid, 1));
  EXPECT_FALSE(ParseGuid(guid, nullptr));
  EXPECT_EQ(guid, Sample);
  EXPECT_EQ(assertions.Count(), 2U);
}

}  // namespace
}  // namespace Common
