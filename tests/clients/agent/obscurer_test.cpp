#include "clients/agent/obscurer.h"

#include <utility>

#include <gmock/gmock.h>

#include "common/text/utf.h"
#include "tests/clients/agent/obscurer_environment.h"
#include "tests/support/secrecy_check.h"

namespace Serialization {
namespace {

using Bytes = std::vector<std::uint8_t>;

class ObscurerTest : public testing::Test {
 protected:
  const Testing::ObscurerEnvironment environment_{};
  const std::unique_ptr<Obscurer> obscurer_ = CreateBlowfishObscurer();
};

// The expected values come from libgcrypt, given the 17 key bytes. A round trip would not notice a key cut to 16.
TEST_F(ObscurerTest, AgreesWithAnotherBlowfishImplementation) {
  const std::pair<Common::String, Common::String> cases[] = {
      {u"", u"f0mhAV3P+XxNNCkgzZw3cOHlhYAVWQ=="},
      {u"a", u"f0mhAV3P+XxNNCkgzZw3cOHlhYAVWeh4"},
      {u"ab", u"f0mhAV3P+XxNNCkgzZw3cOHlhYAVWeh4qqk="},
      {u"pä€s", u"f0mhAV3P+XxNNCkgzZw3cOHlhYAVWfl40pUQHxUt"},
  };
  for (const auto& [text, obscured] : cases) {
    EXPECT_EQ(obscurer_->Obscure(text), obscured);
    EXPECT_EQ(obscurer_->Reveal(obscured), text);
  }
  EXPECT_EQ(obscurer_->Encrypt({1, 2, 3}), (Bytes{0x0A, 0x4B, 0xC7}));
  EXPECT_EQ(obscurer_->Decrypt({0x0A, 0x4B, 0xC7}), (Bytes{1, 2, 3}));
  EXPECT_EQ(obscurer_->Encrypt({}), Bytes());
}

TEST_F(ObscurerTest, RevealOverlooksWhiteSpaceHighBytesAndAnotherMarker) {
  Common::String obscured = u"f0mhAV3P+XxNNCkgzZw3cOHlhYAVWeh4qqk=";
  obscured[0] += 0x100;
  EXPECT_EQ(obscurer_->Reveal(obscured.insert(5, u" \r\n\t")), u"ab");

  EXPECT_EQ(obscurer_->Reveal(CreateBlowfishObscurer({"0123456789abcdef", "testtest", u"other-marke"})->Obscure(u"ab")),
            u"ab");
}

TEST_F(ObscurerTest, RevealAnswersBadInputWithAnEmptyText) {
  for (const char16_t* const obscured : {
           u"", u" ",
           u"f0mhAV3P+XxNNCkgzZw3cOHlhYAVWeh4qqk",    // The padding is missing.
           u"f0mhAV3P+XxNNCkgzZw3cOHlhYAVWeh4qqk=é",  // Not seven-bit.
           u"f0mhAV3P+XxNNCkgzZw3cOHlhYAVWeh4sA==",   // An odd number of bytes.
           u"f0mhAV3P",                               // Shorter than the marker.
       }) {
    EXPECT_EQ(obscurer_->Reveal(obscured), u"") << Common::ConvertToUtf8(obscured);
  }
}

TEST_F(ObscurerTest, ABadSettingIsNamedButNotShown) {
  Testing::SecrecyCheck secrecy;
  for (const char* const name : {"VENDREL_OBSCURER_KEY", "VENDREL_OBSCURER_IV", "VENDREL_OBSCURER_MARKER"}) {
    for (const char* const value : {static_cast<const char*>(nullptr), "hush", "hush-hush-hush-hush"}) {
      const Testing::ScopedEnvironment setting(name, value);
      const Common::Error error = secrecy.ErrorThrownBy([] { return CreateBlowfishObscurer(); });
      EXPECT_EQ(error.GetCode(), 0xFA0001);
      EXPECT_THAT(Common::ConvertToUtf8(error.GetMessage()), testing::HasSubstr(name));
    }
  }
}

}  // namespace
}  // namespace Serialization
