#include "common/error/error.h"

#include <gtest/gtest.h>

#include "common/error/error_details.h"
#include "common/error/make_error.h"
#include "tests/support/errors.h"

namespace Common {
namespace {

using Testing::Codes;
using Testing::CodesOf;

TEST(Error, CodeZeroIsSuccessAndOnlyCodesAreCompared) {
  const Error none(0, u"ignored", QUARRIN_HERE);
  EXPECT_EQ(none, Success);
  EXPECT_EQ(none.GetMessage(), u"");
  EXPECT_EQ(none.GetLocation().file, nullptr);
  EXPECT_STREQ(none.GetPropertyNames(), "");

  EXPECT_EQ(Error(1, u"one", QUARRIN_HERE), Error(1, "other", {}));
  EXPECT_NE(Error(1, {}), Error(2, {}));
}

TEST(Error, CarriesThePlaceOfItsStatement) {
  const ErrorLocation first = Error(1, QUARRIN_HERE).GetLocation();
  const ErrorLocation second = Error(1, QUARRIN_HERE).GetLocation();
  EXPECT_EQ(second.line, __LINE__ - 1U);
  EXPECT_EQ(second.lineTag - first.lineTag, 1U);
  EXPECT_STREQ(first.file, "tests/common/error/error_test.cpp");
  EXPECT_STREQ(first.function, "TestBody");
}

TEST(Error, WidensAnEightBitMessageWithoutDecodingIt) {
  EXPECT_EQ(Error(1, "\xC3\xA9", {}).GetMessage(), u"\xC3\xA9");
}

TEST(Error, CopiesItsMessageUnlessItLiesInTheTextTable) {
  const char16_t* const tableText = GetLocalizedText(MessageKey::DescribeNoError);
  EXPECT_EQ(Error(1, tableText, {}).GetDetails()->Message<char16_t>(), tableText);

  String local = tableText;
  const Error error(1, local, {});
  local[0] = u'X';
  EXPECT_EQ(error.GetMessage(), u"No error");
}

TEST(Error, AnswersItsProperties) {
  const Error traced = MakeErrorWithTraceLevel(1, u"", {});
  EXPECT_STREQ(traced.GetPropertyNames(), "TraceLevel,$module");
  EXPECT_EQ(traced.GetNumberProperty("TraceLevel"), 1);
  EXPECT_STREQ(traced.GetTextProperty("$module"), "quarrin_glxa64_35320");
  EXPECT_EQ(traced.GetTextProperty("$modul"), nullptr);
  EXPECT_EQ(Error(1, {}).GetNumberProperty("TraceLevel"), 0);

  const Error extended = MakeErrorWithProperty(1, nullptr, {}, "Unit", u"dump");
  EXPECT_STREQ(extended.GetPropertyNames(), "Unit,$module");
  EXPECT_EQ(ViewOf(extended.GetWideTextProperty("Unit")), u"dump");
  EXPECT_EQ(extended.GetTextProperty("Unit"), nullptr);
  EXPECT_STREQ(extended.GetTextProperty("$module"), "quarrin_glxa64_35320");
}

TEST(Error, SettingACauseLeavesOtherHoldersAlone) {
  const Error original = MakeErrorWithProperty(1, u"text", {}, "symbol", "x").WithCause(Error(2, {}));
  Error changed = original;
  changed.SetCause(Error(3, {}).WithCause(Error(4, {})));
  EXPECT_EQ(CodesOf(original), (Codes{1, 2}));
  EXPECT_EQ(CodesOf(changed), (Codes{1, 3, 4}));
  EXPECT_EQ(changed.GetMessage(), u"text");
  EXPECT_STREQ(changed.GetTextProperty("symbol"), "x");
  EXPECT_TRUE(changed.HasCodeInChain(4));
  EXPECT_FALSE(changed.HasCodeInChain(2));

  changed.SetCause(changed);
  EXPECT_EQ(CodesOf(changed), (Codes{1, 1, 3, 4}));
  EXPECT_EQ(Error().WithCause(original).GetDetails(), original.GetDetails());
}

TEST(Error, ReleasesALongChainAsFarAsNothingElseHoldsIt) {
  const Error root(1, u"root", {});
  Error chain = root;
  for (int i = 0; i < 200'000; ++i) {
    chain = Error(2, {}).WithCause(chain);
  }
  chain = Success;
  EXPECT_EQ(root.GetDetails()->references, 1);
}

}  // namespace
}  // namespace Common
