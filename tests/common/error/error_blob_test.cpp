#include "common/error/error_blob.h"

#include <gtest/gtest.h>

#include "common/error/make_error.h"
#include "tests/support/errors.h"

namespace Common {
namespace {

using namespace std::string_literals;
using Testing::Codes;
using Testing::CodesOf;

const std::string Version = "\1";
const std::string CodeAndTag = "\2\0\xAC\0\x1F\0\0\0\0\0\0\0"s;
const std::string Head = CodeAndTag +
                         "\xC3\xA9\0Unit\0W\xE2\x82\xAC\0$module\0Aquarrin_glxa64_35320\0"
                         "$file\0Af.cpp\0$func\0AF\0$line\0N\x43\0\0\0\0\0\0\0\0"s;
const std::string Cause = "\7\0\0\0\0\0\0\0\0\0\0\0\0TraceLevel\0N\1\0\0\0\0\0\0\0$module\0Aquarrin_glxa64_35320\0\0"s;

std::string Write(const Error& error) {
  const std::vector<std::uint8_t> blob = SerializeError(error);
  return {blob.begin(), blob.end()};
}

Error Read(const std::string& bytes) {
  return DeserializeError(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

TEST(ErrorBlob, WritesTheChainHeadFirst) {
  EXPECT_EQ(Write(Success), Version);
  EXPECT_EQ(Write(MakeErrorWithProperty(0xAC0002, u"é", {0x1F, "f.cpp", "F", 67}, "Unit", u"€")
                      .WithCause(MakeErrorWithTraceLevel(7, nullptr, {}))),
            Version + Head + Cause);
}

TEST(ErrorBlob, ReadsEverythingBack) {
  const Error error = Read(Version + Head + Cause);
  EXPECT_EQ(error.GetMessage(), u"é");
  EXPECT_STREQ(error.GetPropertyNames(), "Unit,$module");
  EXPECT_EQ(error.GetLocation().line, 67U);
  EXPECT_EQ(error.GetLocation().file, Read(Version + Head).GetLocation().file);
  EXPECT_EQ(error.GetCause().GetNumberProperty("TraceLevel"), 1);
  EXPECT_EQ(Write(error), Version + Head + Cause);
}

TEST(ErrorBlob, ACutBlobKeepsItsWholeRecordsAndNeverHidesTheFailure) {
  const std::string blob = Version + Head + Cause;
  for (std::size_t size = 0; size < blob.size(); ++size) {
    const Error error = Read(blob.substr(0, size));
    EXPECT_EQ(CodesOf(error), size <= 12 ? Codes{} : Codes{0xAC0002}) << size;
    EXPECT_EQ(error.GetMessage(), size <= Head.size() ? u"" : u"é") << size;
  }
  EXPECT_EQ(Read("\2" + Head), Success);
}

TEST(ErrorBlob, DropsTheDetailsOfAMalformedRecord) {
  const std::string beforeFirst = Version + CodeAndTag;
  const std::string beforeSecond = Version + Cause + CodeAndTag;
  for (const std::string& body : {"\xFF\0\0"s, "m\0n\0W\xC0\x80\0\0"s, "m\0n\0Xv\0\0"s, "m\0a,b\0Av\0\0"s}) {
    const Error error = Read((beforeFirst + body).append(Cause));
    EXPECT_EQ(CodesOf(error), Codes{0xAC0002});
    EXPECT_EQ(error.GetLocation().lineTag, 0x1FU);
    EXPECT_EQ(error.GetMessage(), u"");
    EXPECT_EQ(CodesOf(Read(beforeSecond + body)), Codes{7});
  }
}

TEST(ErrorBlob, AnyDamageBehindTheCodeGivesThatFailureInAFormThatReadsBack) {
  const std::string blob = Version + Head + Cause;
  for (std::size_t position = Version.size() + sizeof(ErrorCode); position < blob.size(); ++position) {
    for (const char byte : "\0,AWN\x80\xC0\xF0\xFF"s) {
      std::string damaged = blob;
      damaged[position] = byte;
      const Error error = Read(damaged);
      ASSERT_EQ(error.GetCode(), 0xAC0002U) << position;
      ASSERT_EQ(Write(Read(Write(error))), Write(error)) << position;
    }
  }
}

TEST(ErrorBlob, KeepsWideValuesAlignedAndListsReservedNamesOfAnotherType) {
  const Error error = Read(Version + CodeAndTag + "\0a\0Axy\0$file\0Wz\0\0"s);
  EXPECT_STREQ(error.GetPropertyNames(), "a,$file");
  EXPECT_EQ(error.GetLocation().file, nullptr);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(error.GetWideTextProperty("$file")) % alignof(char16_t), 0U);
  EXPECT_EQ(ViewOf(error.GetWideTextProperty("$file")), u"z");
}

}  // namespace
}  // namespace Common
