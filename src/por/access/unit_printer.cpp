/*
 * Turns a unit tree into indented text by recursion. Print writes one unit's label and value, then
 * its traits, then its children, each level with its own copy of the Printer that holds a deeper
 * indent and the mask. Once the mask is set it passes to everything below, so secrecy only grows
 * on the way down. For a diff, the matching unit of the destination travels along and can set the
 * mask as well. The public functions differ only in the name, indent and Origin they start with.
 */
#include "por/access/unit_printer.h"

#include <charconv>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>

#include "common/text/utf.h"
#include "por/access/secrets.h"
#include "por/model/unit.h"
#include "por/model/visit.h"

namespace Por::Util {
namespace {

constexpr std::string_view RootName = "Root";
constexpr std::string_view IndentStep = "  ";
constexpr std::string_view Mask = "***";

// One letter for each scalar kind, at the kind's index.
constexpr std::string_view TypeCodes = " bhatsjiyxd";

// Unlike a stream, this depends on no locale and no flags.
template <typename Number, typename... Format>
std::string ToText(Number number, Format... format) {
  // Enough for the longest text asked for here: a 64-bit integer takes at most 20 characters, and
  // a double with six significant digits 13, as in -1.23457e-308. That is why the error code of
  // std::to_chars is not looked at.
  char text[32];
  return {text, std::to_chars(std::begin(text), std::end(text), number, format...).ptr};
}

template <typename Integer>
std::string ScalarToText(Integer value) {
  // Unary plus promotes bool to int, since std::to_chars does not accept bool: true prints as 1.
  return ToText(+value);
}

std::string ScalarToText(double value) {
  // 3.14159265 prints as 3.14159, and 1234567.0 as 1.23457e+06.
  constexpr int SignificantDigits = 6;
  return ToText(value, std::chars_format::general, SignificantDigits);
}

// A name is any bytes, while a dump is UTF-8.
std::string ToText(const NameKey& name) {
  return Common::ConvertToUtf8(name.ToUtf16());
}

// Calls `use` with the value of a property of `unit`, or with null when there is none. The value is not returned
// because that of a decorated tree lives only during the look-up.
template <typename Use>
void WithPropertyValue(const View::Unit* unit, const NameKey& name, const Use& use) {
  bool found = false;
  if (unit != nullptr) {
    VisitKind<ValueTypeIndex::Composite>(*unit, [&](const View::CompositeValue& composite) {
      found = Find(composite, name, [&](const View::Property& property) { use(&property.GetValue()); });
    });
  }
  // Reached without a unit, with one that is no composite, and for an absent name. `use` must run
  // even then, because the caller prints the property inside it.
  if (!found) {
    use(nullptr);
  }
}

// What can make a secret of a unit that does not show it itself.
struct Origin {
  bool secret = false;                      // Its name, or what lies above it.
  const View::Unit* destination = nullptr;  // The unit that it changes, if it is part of a diff.
};

// Writes the units of one level of a tree.
class Printer {
 public:
  Printer(std::string_view indent, std::ostream& stream, bool newline, bool masked = false)
      : indent_(indent), stream_(stream), newline_(newline), masked_(masked) {}

  void Print(const View::Unit& unit, std::string_view name, std::string_view prefix = {}, Origin origin = {}) const {
    // The mask and the deeper indent go into a copy, so that siblings printed later from this
    // object are not affected.
    Printer printer = *this;
    // Any one reason is enough, and no branch clears a mask that came from above.
    printer.masked_ = masked_ || origin.secret || IsSecretUnit(unit) ||
                      (origin.destination != nullptr && IsSecretUnit(*origin.destination));
    PrintLabel(name, prefix);
    Visit(unit, [&](const auto& value) {
      printer.PrintValue(value);
      printer.EndLine();
      // Deepened only after the unit's own line is written. In a dump Root stands after one space,
      // and its traits and children after three.
      printer.indent_ += IndentStep;
      if constexpr (KindOf<decltype(value)> == ValueTypeIndex::Error) {
        printer.PrintCauses(value.GetValue());
      }
      printer.PrintTraits(unit.GetTraits());
      printer.PrintChildren(value, origin.destination);
    });
  }

  void PrintTraits(const View::Traits& traits) const {
    // Keeps the whole value of a trait between its brackets, even when lines are broken elsewhere.
    const Printer oneLine(indent_, stream_, /*newline=*/false, masked_);
    ForEach(traits, [&](const View::Trait& trait) {
      oneLine.Print(trait.GetValue(), ToText(trait.GetName()), "[");
      // The parts of an array or composite follow it on the same line, so the indent sets the
      // closing bracket apart from them. After other kinds the bracket follows directly.
      const ValueTypeIndex kind = GetValueTypeIndex(trait.GetValue());
      if (kind == ValueTypeIndex::Array || kind == ValueTypeIndex::Composite) {
        stream_ << indent_;
      }
      stream_ << ']';
      // Uses this printer's setting, since oneLine ends no lines.
      EndLine();
    });
  }

  void PrintErrorChain(const Common::Error& error, std::string_view name, std::string_view prefix) const {
    PrintLabel(name, prefix);
    PrintValue(error);
    EndLine();
    Printer below = *this;
    below.indent_ += IndentStep;
    below.PrintCauses(error);
  }

 private:
  void PrintLabel(std::string_view name, std::string_view prefix) const { stream_ << indent_ << prefix << name; }

  void EndLine() const {
    if (newline_) {
      stream_ << std::endl;
    }
  }

  // Text of string values and messages of errors both come through here, so new output that
  // contains text should use it too.
  std::string Show(Common::StringView text) const { return masked_ ? std::string(Mask) : Common::ConvertToUtf8(text); }

  void PrintValue(const View::NilValue& /*nil*/) const { stream_ << " (NIL)"; }
  void PrintValue(const View::ArrayValue& /*array*/) const { stream_ << " (Array)"; }
  void PrintValue(const View::CompositeValue& /*composite*/) const { stream_ << " (Composite)"; }

  template <typename T>
  void PrintValue(const View::ScalarValue<T>& scalar) const {
    // The kind's index picks the letter, so a new scalar kind needs its letter in TypeCodes at the
    // same place.
    stream_ << " (" << TypeCodes[static_cast<std::size_t>(KindOfType<T>)] << ") = " << ScalarToText(scalar.GetValue());
  }

  template <typename T>
  void PrintValue(const View::ComplexValue<T>& complex) const {
    // Unwraps the value and picks the overload for a blob, a GUID, a string or an error.
    PrintValue(complex.GetValue());
  }

  void PrintValue(const Blob& blob) const {
    stream_ << " (Blob) Size = " << (masked_ ? std::string(Mask) : ToText(blob.size()));
  }

  void PrintValue(const Common::Guid& guid) const { stream_ << " (Common::Guid) = " << Common::GuidToString(guid); }
  void PrintValue(const Common::String& text) const { stream_ << " (Common::String) = " << Show(text); }

  void PrintValue(const Common::Error& error) const {
    stream_ << " (Common::Error)";
    PrintRecord(error);
  }

  void PrintRecord(const Common::Error& error) const {
    constexpr int Hexadecimal = 16;
    // The tag is in hexadecimal without a prefix: 255 shows as ff.
    stream_ << " Code = " << ToText(error.GetCode())
            << " LineTag = " << ToText(error.GetLocation().lineTag, Hexadecimal);
    if (const Common::String message = error.GetMessage(); !message.empty()) {
      stream_ << " Message = " << Show(message);
    }
  }

  void PrintCauses(const Common::Error& error) const {
    Printer printer = *this;
    // Follows the chain until a cause is no failure. Each cause is one step deeper than the one
    // before: with an indent of two spaces the first stands after two and the second after four.
    for (Common::Error cause = error.GetCause(); cause.IsFailure(); cause = cause.GetCause()) {
      printer.PrintLabel("(SubError)", {});
      printer.PrintRecord(cause);
      printer.EndLine();
      printer.indent_ += IndentStep;
    }
  }

  // Takes the kinds without children; for arrays and composites, overload resolution prefers the
  // non-template forms below.
  void PrintChildren(const auto& /*leaf*/, const View::Unit* /*destination*/) const {}

  // A diff gives elements whole, so they show their own secrets.
  void PrintChildren(const View::ArrayValue& array, const View::Unit* /*destination*/) const {
    std::size_t index = 0;
    // Elements have no names, so their positions serve as labels, from 0 up.
    ForEach(array, [&](const View::Unit& element) { Print(element, ToText(index++)); });
  }

  void PrintChildren(const View::CompositeValue& composite, const View::Unit* destination) const {
    ForEach(composite, [&](const View::Property& property) {
      const std::string name = ToText(property.GetName());
      // Walks diff and destination side by side: the destination's value of the same name goes
      // down with the diff's value, or null if there is none. Print must run inside the callback,
      // while that value is still alive.
      WithPropertyValue(destination, property.GetName(), [&](const View::Unit* changed) {
        Print(property.GetValue(), name, {}, {.secret = IsSecretPropertyName(name), .destination = changed});
      });
    });
  }

  std::string indent_;
  std::ostream& stream_;
  bool newline_;
  bool masked_;
};

Common::String Dump(const View::Unit& unit, Origin origin) {
  std::ostringstream stream;
  // By default a stream would hide a lack of memory and leave half a dump.
  stream.exceptions(std::ios::badbit);
  Printer(" ", stream, /*newline=*/true).Print(unit, RootName, {}, origin);
  return Common::ConvertToUtf16(stream.view());
}

}  // namespace

Common::String UnitToString(const View::Unit& unit) {
  return Dump(unit, {});
}

Common::String SecretUnitToString(const View::Unit& unit) {
  return Dump(unit, {.secret = true});
}

Common::String DiffToString(const View::Unit& diff, const View::Unit& destination) {
  return Dump(diff, {.destination = &destination});
}

void PrintUnit(const View::Unit& unit, std::string_view indent, std::ostream& stream, bool newline) {
  Printer(indent, stream, newline).Print(unit, RootName);
}

void PrintNamedUnit(const View::Unit& unit, Common::StringView name, std::string_view indent, std::string_view prefix,
                    bool newline, std::ostream& stream) {
  // The label and the test for secret names both need UTF-8. With the name "Password" a text is
  // masked even if the unit has no trait that says so.
  const std::string utf8Name = Common::ConvertToUtf8(name);
  Printer(indent, stream, newline).Print(unit, utf8Name, prefix, {.secret = IsSecretPropertyName(utf8Name)});
}

void PrintTraits(const View::Traits* traits, std::string_view indent, std::ostream& stream, bool newline) {
  if (traits != nullptr) {
    Printer(indent, stream, newline).PrintTraits(*traits);
  }
}

void PrintErrorChain(std::string_view name, std::string_view indent, std::string_view prefix,
                     const Common::Error& error, std::ostream& stream, bool newline) {
  Printer(indent, stream, newline).PrintErrorChain(error, name, prefix);
}

}  // namespace Por::Util
