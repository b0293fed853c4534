/*
 * Writes a unit tree in the notation that MakeUnit reads, so that trees can be compared as texts.
 * Show picks the form by the type of the value and comes back to itself through ShowItems and
 * ShowItem for elements, properties and traits. The traits go in angle brackets behind the value.
 */
#include <array>
#include <charconv>
#include <concepts>

#include "por/model/visit.h"
#include "tests/support/errors.h"
#include "tests/support/units.h"

namespace Testing {
namespace {

namespace View = Por::View;

// The width is a minimum, filled with leading zeros: Hex(10, 2) gives "0a" and Hex(0, 1) gives
// "0", while 0x123 with width 1 keeps its three digits.
std::string Hex(std::uint32_t number, std::size_t width) {
  std::string digits;
  for (; number != 0 || digits.size() < width; number /= 16) {
    digits.insert(digits.begin(), "0123456789abcdef"[number % 16]);
  }
  return digits;
}

void Append(std::string& list, const std::string& item) {
  list += list.empty() ? item : ", " + item;
}

// For a bool this overload wins over the template below, which would also accept it as an integral
// type.
std::string ShowPlain(bool value) {
  return value ? "true" : "false";
}

template <std::integral T>
std::string ShowPlain(T value) {
  // Only the types that the parser assumes by default go without a suffix: unsigned 5 gives "5"
  // and signed -5 gives "-5", but signed 5 needs "5i32" and an 8-bit -5 needs "-5i8".
  const bool needsNoSuffix = sizeof(T) == 4 && (std::is_unsigned_v<T> || std::cmp_less(value, 0));
  const std::string suffix = (std::is_signed_v<T> ? "i" : "u") + std::to_string(8 * sizeof(T));
  return std::to_string(value) + (needsNoSuffix ? "" : suffix);
}

std::string ShowPlain(double value) {
  std::array<char, 32> buffer{};
  const std::string text(buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr);
  // to_chars writes 2.0 as "2", which would read back as an integer, so it becomes "2.0". An
  // exponent, "nan" or "inf" already marks a double, hence the "e" and "n" in the search.
  return text.find_first_of(".en") == std::string::npos ? text + ".0" : text;
}

std::string ShowPlain(const Por::Blob& bytes) {
  std::string text;
  for (const std::uint8_t byte : bytes) {
    text += Hex(byte, 2);
  }
  return "blob(" + text + ")";
}

std::string ShowPlain(const Common::Guid& guid) {
  return "guid(" + Common::GuidToString(guid) + ")";
}

std::string ShowPlain(const Common::String& value) {
  std::string text = "'";
  for (const char16_t unit : value) {
    // Works on UTF-16 units, so a character outside the basic plane comes out as two escapes.
    if (unit < u' ' || unit > u'~') {
      text += "\\u" + Hex(unit, 4);
      continue;
    }
    if (unit == u'\'' || unit == u'\\') {
      text += '\\';
    }
    text += static_cast<char>(unit);
  }
  return text + "'";
}

std::string ShowPlain(const Common::Error& error) {
  std::string codes;
  for (const Common::ErrorCode code : CodesOf(error)) {
    Append(codes, "0x" + Hex(code, 1));
  }
  return "error(" + codes + ")";
}

std::string ShowName(const Por::NameKey& key) {
  const std::string name = key.GetName();
  // A name is quoted if it is empty or holds a character at which the parser would end a word.
  return name.empty() || name.find_first_of(" \n,:'()[]{}<>") != std::string::npos ? ShowPlain(key.ToUtf16()) : name;
}

std::string ShowItem(const View::Unit& element) {
  return Show(element);
}

std::string ShowItem(const View::Property& property) {
  return ShowName(property.GetName()) + ": " + Show(property.GetValue());
}

std::string ShowItem(const View::Trait& trait) {
  const std::string value = Show(trait.GetValue());
  // A bare trait and one set to nil give the same text. A nil that has traits of its own is not
  // equal to "nil" here and stays visible, and the string 'nil' keeps its quotes.
  return ShowName(trait.GetName()) + (value == "nil" ? "" : ": " + value);
}

template <typename Collection>
std::string ShowItems(const Collection& collection) {
  std::string list;
  Por::ForEach(collection, [&](const auto& item) { Append(list, ShowItem(item)); });
  return list;
}

}  // namespace

std::string Show(const View::Unit& unit) {
  const std::string value =
      Por::Visit(unit, Por::Overloaded{
                           [](const View::NilValue&) { return std::string("nil"); },
                           [](const Por::PlainValue auto& plain) { return ShowPlain(plain.GetValue()); },
                           [](const View::ArrayValue& array) { return "[" + ShowItems(array) + "]"; },
                           [](const View::CompositeValue& composite) { return "{" + ShowItems(composite) + "}"; },
                       });
  const std::string traits = ShowItems(unit.GetTraits());
  return traits.empty() ? value : value + "<" + traits + ">";
}

}  // namespace Testing
