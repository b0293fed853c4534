/*
 * Pins the exact text that the printer writes for a unit: the line for each kind of value, the
 * indentation of traits, children and error causes, and the single-line form. The remaining tests
 * check that texts and blobs inside a secret are replaced by asterisks. Whole trees go through
 * UnitToString, while the pieces are written straight to a stream, where prefixes and line ends
 * can be chosen.
 */
#include "por/access/unit_printer.h"

#include <sstream>

#include <gmock/gmock.h>

#include "common/text/utf.h"
#include "por/access/properties.h"
#include "tests/support/units.h"

namespace Por::Util {
namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::Not;

std::string Dump(std::string_view unit) {
  // The printer returns UTF-16. Converting it lets the tests compare with ordinary narrow
  // literals.
  return Common::ConvertToUtf8(UnitToString(*MakeUnit(unit)));
}

TEST(UnitPrinter, WritesEveryKind) {
  // Doubles are cut to six significant digits, so 0.123456789 becomes 0.123457, and a blob shows
  // its size instead of its bytes.
  const std::pair<const char*, std::string> cases[] = {
      {"nil", "(NIL)"},
      {"true", "(b) = 1"},
      {"200u8", "(h) = 200"},
      {"-5i8", "(a) = -5"},
      {"65535u16", "(t) = 65535"},
      {"-2i16", "(s) = -2"},
      {"4294967295", "(j) = 4294967295"},
      {"-7", "(i) = -7"},
      {"18446744073709551615u64", "(y) = 18446744073709551615"},
      {"-9223372036854775808i64", "(x) = -9223372036854775808"},
      {"0.123456789", "(d) = 0.123457"},
      {"1e20", "(d) = 1e+20"},
      {"blob(010203)", "(Blob) Size = 3"},
      {"guid(33221100-5544-7766-8899-aabbccddeeff)", "(Common::Guid) = 33221100-5544-7766-8899-AABBCCDDEEFF"},
      {"''", "(Common::String) = "},
      {"'gr\\u00fcn'", "(Common::String) = grün"},
      {"error()", "(Common::Error) Code = 0 LineTag = 0"},
      {"[]", "(Array)"},
      {"{}", "(Composite)"},
  };
  for (const auto& [unit, expected] : cases) {
    EXPECT_EQ(Dump(unit), " Root " + expected + "\n");
  }
}

TEST(UnitPrinter, IndentsTraitsChildrenAndCauses) {
  const UnitPtr unit = MakeUnit("{Name: 'abc', Count: 3, Items: [7u16, 'x'<Mark>]}<Is: 'Demo'>");
  // The chain is three errors deep: 0xFA000D is caused by 0x40006, which is caused by 1.
  const Common::Error cause = Common::Error(0x40006, {.lineTag = 0xA}).WithCause(Common::Error(1, u"Deep", {}));
  AddProperty(*unit, "Status",
              Factory().CreateError(Common::Error(0xFA000D, u"Missing", {.lineTag = 0x1F}).WithCause(cause)),
              Factory());

  // Traits come before the children, and the properties are sorted by name, not kept in the order
  // written. Codes are decimal and line tags hexadecimal: 0xFA000D gives 16384013 and 0x1F gives
  // 1f. An error without a message gets no Message part, and each cause is indented two more
  // spaces.
  EXPECT_EQ(Common::ConvertToUtf8(UnitToString(*unit)),
            " Root (Composite)\n"
            "   [Is (Common::String) = Demo]\n"
            "   Count (j) = 3\n"
            "   Items (Array)\n"
            "     0 (t) = 7\n"
            "     1 (Common::String) = x\n"
            "       [Mark (NIL)]\n"
            "   Name (Common::String) = abc\n"
            "   Status (Common::Error) Code = 16384013 LineTag = 1f Message = Missing\n"
            "     (SubError) Code = 262150 LineTag = a\n"
            "       (SubError) Code = 1 LineTag = 0 Message = Deep\n");
}

TEST(UnitPrinter, KeepsAStructuredTraitOnOneLine) {
  // Inside the brackets the line breaks are dropped but the indentation stays, hence the run of
  // five spaces before P and of three before the bracket.
  EXPECT_EQ(Dump("{}<T: {P: 1}>"), " Root (Composite)\n   [T (Composite)     P (j) = 1   ]\n");
}

TEST(UnitPrinter, WritesPiecesToAStream) {
  const UnitPtr unit = MakeUnit("[1]<A>");
  std::ostringstream stream;
  // With false as the last argument no line break is written, not even at the end, so the bar
  // follows the last element directly.
  PrintUnit(*unit, "", stream, false);
  stream << '|';
  PrintNamedUnit(*MakeUnit("'hunter2'"), u"Token", " ", "> ", true, stream);
  // A null set of traits writes nothing: the line of A follows that of Token without a gap.
  PrintTraits(nullptr, " ", stream, true);
  PrintTraits(&unit->GetTraits(), " ", stream, true);
  PrintErrorChain("E", "", "> ", Common::Error(1, {}).WithCause(Common::Error(2, {})), stream, true);

  EXPECT_EQ(stream.str(),
            "Root (Array)  [A (NIL)]  0 (j) = 1| > Token (Common::String) = ***\n"
            " [A (NIL)]\n"
            "> E (Common::Error) Code = 1 LineTag = 0\n"
            "  (SubError) Code = 2 LineTag = 0\n");
}

TEST(UnitPrinter, MasksEverySecret) {
  // A secret is marked by the trait Obscured, by a credentials type even if another Is comes
  // first, or by a property name such as ArchivePassword or AccessToken. The mask reaches down
  // through arrays, composites and trait values, as in the EqualValue case. A new kind of marking
  // needs a row here.
  for (const char* unit :
       {"'hunter2'<Obscured>", "{A: [{B: 'hunter2'}]}<Obscured>", "nil<T: 'hunter2'<Obscured>>",
        "{UserName: 'hunter2'}<Is: 'Another', Is: 'Common::Credentials'>", "{Password: 'hunter2'}",
        "{Password: ''<EqualValue: 'hunter2'>}", "{ArchivePassword: ['hunter2']}", "[{AccessToken: 'hunter2'}]",
        "{Token: {A: 'hunter2'}}", "{AgentSecret: 'hunter2'}", "{ZmqPrivateKey: 'hunter2'}"}) {
    EXPECT_THAT(Dump(unit), AllOf(HasSubstr("= ***"), Not(HasSubstr("hunter2")))) << unit;
  }
}

TEST(UnitPrinter, MasksOnlyTextsAndBlobsAndOnlyInsideTheSecret) {
  // The number 5 stays readable inside Token, while the size of the blob is masked. The mask ends
  // with Token and does not reach its neighbour User, and a credentials type on the text itself
  // does not mask that text.
  EXPECT_EQ(Dump("{Token: [blob(00), 5], User: 'ann'<Is: 'Common::Credentials'>}"),
            " Root (Composite)\n"
            "   Token (Array)\n"
            "     0 (Blob) Size = ***\n"
            "     1 (j) = 5\n"
            "   User (Common::String) = ann\n"
            "     [Is (Common::String) = Common::Credentials]\n");
}

}  // namespace
}  // namespace Por::Util
