#include "clients/agent/base64.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace Serialization {
namespace {

std::string Encode(std::string_view text, bool pad) {
  const std::vector<std::uint8_t> bytes(text.begin(), text.end());
  std::vector<char> output(MaxBase64EncodedSize(bytes.size()));
  return {output.data(), Base64Encode(bytes, output.data(), StandardBase64Alphabet, pad)};
}

std::optional<std::string> Decode(std::string_view text, bool strict = true) {
  std::vector<std::uint8_t> output(MaxBase64DecodedSize(text.size()));
  std::uint8_t* const end = Base64Decode(text, output.data(), MakeBase64Table(StandardBase64Alphabet), strict);
  return end != nullptr ? std::optional(std::string(output.data(), end)) : std::nullopt;
}

TEST(Base64, FollowsRfc4648) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"fooba", "Zm9vYmE="}, {"\xFB\xFF\xFE", "+//+"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Encode(bytes, true), text);
    EXPECT_EQ(Decode(text), bytes);
  }
}

TEST(Base64, DecodingSkipsWhiteSpaceAndLeftoverBits) {
  EXPECT_EQ(Decode(" Z\tg\r=\n= "), "f");
  EXPECT_EQ(Decode("Zh=="), "f");
}

TEST(Base64, StrictDecodingRefusesWhatIsMalformed) {
  for (const char* text : {"Z", "Zg", "Zg=", "Zg===", "Zm8", "Zm8==", "=", "Z===", "Zm9v====", "Zg==Zg==", "Zg=g",
                           "Zm-v", "Zm\xF9v", "Zm\v9v"}) {
    EXPECT_EQ(Decode(text), std::nullopt) << text;
  }
}

TEST(Base64, PaddingCanBeLeftOut) {
  EXPECT_EQ(Encode("f", false), "Zg");
  EXPECT_EQ(Decode("Zg", false), "f");
  EXPECT_EQ(Decode("Z", false), std::nullopt);
}

}  // namespace
}  // namespace Serialization
