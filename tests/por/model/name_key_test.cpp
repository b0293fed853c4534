/*
 * Checks how a name key stores, compares and hashes its text. Literals are shared by pointer and
 * carry a hash, while other text is owned and has none.
 */
#include "por/model/name_key.h"

#include <memory>

#include <gtest/gtest.h>

namespace Por {
namespace {

using namespace std::string_view_literals;

TEST(NameKey, ALiteralIsSharedAndOtherTextIsOwned) {
  static constexpr char Literal[] = "Is";
  constexpr NameKey Key = Literal;
  // The unary plus turns the array into a pointer, so this compares addresses and shows that the
  // literal was not copied.
  EXPECT_EQ(NameKey(Key).GetName(), +Literal);

  for (const std::string_view text : {"Is"sv, "ANameTooLongToBeStoredInline"sv}) {
    auto source = std::make_unique<NameKey>(std::string(text));
    const NameKey copy = *source;
    const NameKey moved = std::move(*source);
    // With the source gone, both keys must own their text, whether short or long.
    source.reset();
    EXPECT_EQ(copy.GetName(), text);
    EXPECT_EQ(moved.GetName(), text);
  }
  EXPECT_STREQ(NameKey().GetName(), "");
}

TEST(NameKey, ComparesByUnsignedBytesUpToTheNul) {
  EXPECT_EQ(NameKey("Is"), NameKey("Is"sv));
  EXPECT_EQ(NameKey("Is"), NameKey("Is\0not"sv));
  EXPECT_EQ(NameKey("caf\xC3\xA9"), NameKey(u"caf\u00E9"));
  EXPECT_EQ(NameKey("caf\xC3\xA9").ToUtf16(), u"caf\u00E9");
  EXPECT_LT(NameKey("ID"), NameKey("Id"));
  EXPECT_LT(NameKey("Is"), NameKey("IsEmpty"));
  // The first byte of é is 0xC3, which would sort below 'z' if bytes were compared as signed.
  EXPECT_LT(NameKey("z"), NameKey("\xC3\xA9"));
}

TEST(NameKey, OnlyALiteralHasAHashAndItCoversTheNul) {
  EXPECT_EQ(NameKey("abc").GetHash(), 0x28253CA30C4ACU);
  EXPECT_EQ(NameKey("abc"sv).GetHash(), 0U);
  EXPECT_EQ(Util::HashName("", 1), 0x9E3779B9U);
  // The byte 0xFF adds 255 to the hash of a single NUL, so bytes are hashed as unsigned.
  EXPECT_EQ(Util::HashName("\xFF", 1), 0x9E377AB8U);
  EXPECT_EQ(Util::HashName("", 0), 0U);
}

}  // namespace
}  // namespace Por
