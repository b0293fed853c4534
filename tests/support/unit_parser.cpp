/*
 * Parses the unit notation by recursive descent, consuming a view of the text from the front.
 * ParseUnit reads a value and its traits, and ParseValue chooses the form by the first symbol or
 * word, calling ParseUnit again for nested units. All consumption goes through Cut, which checks
 * the length, and every mismatch ends in Require, which throws. The view doesn't own the text, so
 * the text must outlive the parser.
 */
#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "common/text/utf.h"
#include "por/model/visit.h"
#include "tests/support/units.h"

namespace Testing {
namespace {

using Por::UnitPtr;
using Por::ValueTypeIndex;

class UnitParser {
 public:
  explicit UnitParser(std::string_view text) : rest_(text) {}

  UnitPtr ParseAll() {
    UnitPtr unit = ParseUnit();
    SkipBlanks();
    // Text left over after a complete unit is an error, so "1 2" is refused.
    Require(rest_.empty());
    return unit;
  }

 private:
  UnitPtr ParseUnit() {
    UnitPtr unit = ParseValue();
    if (Take('<')) {
      ParseList('>', [&] {
        const Por::NameKey name = ParseName();
        unit->GetTraits().Add(factory_.CreateTrait(name, Take(':') ? ParseUnit() : factory_.CreateNil()));
      });
    }
    return unit;
  }

  UnitPtr ParseValue() {
    if (Take('\'')) {
      return factory_.CreateString(ParseQuoted());
    }
    if (Take('[')) {
      UnitPtr array = factory_.CreateArray();
      ParseList(']', [&] { Por::ExpectValue<ValueTypeIndex::Array>(*array).PushBack(ParseUnit()); });
      return array;
    }
    if (Take('{')) {
      UnitPtr composite = factory_.CreateComposite();
      ParseList('}', [&] {
        const Por::NameKey name = ParseName();
        // Unlike a trait, a property can't leave out its value.
        Require(Take(':'));
        Por::ExpectValue<ValueTypeIndex::Composite>(*composite).Set(factory_.CreateProperty(name, ParseUnit()));
      });
      return composite;
    }
    // Quotes and brackets are ruled out by now, so a word must follow. Whether it names a call is
    // known only once the next symbol has been looked at.
    const std::string_view word = ParseWord();
    if (Take('(')) {
      return ParseCall(word);
    }
    if (word == "nil") {
      return factory_.CreateNil();
    }
    if (word == "true" || word == "false") {
      return factory_.CreateBoolean(word == "true");
    }
    return MakeNumber(word);
  }

  UnitPtr ParseCall(std::string_view name) {
    std::vector<std::string_view> arguments;
    ParseList(')', [&] { arguments.push_back(ParseWord()); });
    if (name == "error") {
      Common::Error chain;
      // Works from the last code to the first, because each new error wraps the chain so far as
      // its cause. For error(0x10, 0x20), 0x20 is made first and 0x10 then becomes the head.
      // Without arguments the default error remains.
      for (; !arguments.empty(); arguments.pop_back()) {
        // from_chars doesn't accept a "0x" prefix, so it is checked and cut off.
        Require(arguments.back().starts_with("0x"));
        chain =
            Common::Error(ToNumber<Common::ErrorCode>(arguments.back().substr(2), 16), QUARRIN_HERE).WithCause(chain);
      }
      return factory_.CreateError(chain);
    }
    const std::string argument(arguments.empty() ? "" : arguments.front());
    if (name == "guid") {
      Common::Guid guid;
      Require(Common::ParseGuid(guid, argument.c_str()));
      return factory_.CreateGuid(guid);
    }
    Require(name == "blob");
    Por::Blob bytes;
    // Two hex digits make a byte: "01ff" gives 0x01 and 0xff, and an empty argument gives an empty
    // blob.
    for (std::size_t i = 0; i < argument.size(); i += 2) {
      bytes.push_back(ToNumber<std::uint8_t>(argument.substr(i, 2), 16));
    }
    return factory_.CreateBlob(bytes);
  }

  UnitPtr MakeNumber(std::string_view word) {
    // Must come before the search for a suffix, because the "i" of "inf" would be taken for the
    // start of one. No integer suffix contains any of these characters.
    if (word.find_first_of(".en") != std::string_view::npos) {
      return factory_.CreateDouble(ToNumber<double>(word));
    }
    const std::string_view digits = word.substr(0, word.find_first_of("ui"));
    std::string_view suffix = word.substr(digits.size());
    // "5" is read as u32 and "-5" as i32, matching what Show leaves out.
    if (suffix.empty()) {
      suffix = word.starts_with('-') ? "i32" : "u32";
    }
    UnitPtr unit;
    // Turns the suffix, known only at run time, into a type: the one offer whose name matches
    // creates the unit. With an unknown suffix such as "u7" none does, and the null unit is
    // refused below.
    const auto offer = [&]<typename T>(std::string_view name, T /*type*/) {
      if (suffix == name) {
        unit = factory_.Create(ToNumber<T>(digits));
      }
    };
    offer("u8", std::uint8_t{});
    offer("i8", std::int8_t{});
    offer("u16", std::uint16_t{});
    offer("i16", std::int16_t{});
    offer("u32", std::uint32_t{});
    offer("i32", std::int32_t{});
    offer("u64", std::uint64_t{});
    offer("i64", std::int64_t{});
    Require(unit != nullptr);
    return unit;
  }

  template <typename T, typename... Base>
  T ToNumber(std::string_view text, Base... base) const {
    T number{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    // The whole text must be used up and the number must fit its type: "12x", "300u8" and "-5u8"
    // all throw.
    Require(result.ec == std::errc() && result.ptr == text.data() + text.size());
    return number;
  }

  Por::NameKey ParseName() { return Take('\'') ? Por::NameKey(ParseQuoted()) : Por::NameKey(ParseWord()); }

  // Starts after the opening quote.
  Common::String ParseQuoted() {
    Common::String text;
    for (;;) {
      // Without a closing quote the search gives npos, which Cut refuses as longer than the rest.
      text += Common::ConvertToUtf16(Cut(rest_.find_first_of("'\\")));
      if (Cut(1) == "'") {
        return text;
      }
      const char escaped = Cut(1).front();
      text += static_cast<char16_t>(escaped == 'u' ? ToNumber<std::uint16_t>(Cut(4), 16) : escaped);
    }
  }

  std::string_view ParseWord() {
    SkipBlanks();
    // A word may end with the text, so npos is clamped to the remaining length.
    const std::string_view word = Cut(std::min(rest_.find_first_of(" \n,:'()[]{}<>"), rest_.size()));
    Require(!word.empty());
    return word;
  }

  template <typename ParseItem>
  void ParseList(char closing, ParseItem parseItem) {
    while (!Take(closing)) {
      parseItem();
      // After an item there must be a comma or the closing symbol, so "[1 2]" is refused, while
      // "[1,]" passes with one item. Take skips blanks even when it finds no comma, so the closing
      // symbol is seen behind them.
      Require(Take(',') || rest_.starts_with(closing));
    }
  }

  bool Take(char symbol) {
    SkipBlanks();
    // The cut text is never empty here; the second condition is there to consume the symbol.
    return rest_.starts_with(symbol) && !Cut(1).empty();
  }

  void SkipBlanks() { Cut(std::min(rest_.find_first_not_of(" \n"), rest_.size())); }

  std::string_view Cut(std::size_t count) {
    Require(count <= rest_.size());
    const std::string_view head = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return head;
  }

  void Require(bool condition) const {
    if (!condition) {
      throw std::invalid_argument("Bad unit notation before \"" + std::string(rest_) + '"');
    }
  }

  Por::Construction::UnitFactory& factory_ = Factory();
  std::string_view rest_;
};

}  // namespace

UnitPtr MakeUnit(std::string_view text) {
  return UnitParser(text).ParseAll();
}

}  // namespace Testing
