#include "common/error/describe_error.h"

#include <charconv>

#include "common/error/error_properties.h"
#include "common/text/localized_text.h"
#include "common/text/utf.h"

namespace Common {
namespace {

constexpr StringView LineStart = u"\n| ";
constexpr StringView RecordSeparator = u"\n|";

StringView Label(MessageKey key) {
  return ViewOf(GetLocalizedText(key));
}

String Show(std::uint64_t number) {
  char digits[2 * sizeof number];
  const char* const end = std::to_chars(std::begin(digits), std::end(digits), number, 16).ptr;
  return u"0x" + WidenAscii(std::string_view(digits, end));
}

String Show(std::string_view text) {
  return ConvertToUtf16(text);
}

String Show(StringView text) {
  return String(text);
}

// Appends `text`, going on after each of its line breaks at the start of a line of the description.
void AppendText(String& description, StringView text) {
  for (const char16_t character : text) {
    if (character == u'\n') {
      description += LineStart;
    } else {
      description += character;
    }
  }
}

void AppendValue(String& description, StringView value) {
  description += u": ";
  AppendText(description, value);
}

// A property's name is a label too, and may come from a blob of anywhere.
void AppendLine(String& description, StringView label, StringView value) {
  AppendText(description.append(LineStart), label);
  AppendValue(description, value);
}

void AppendRecord(String& description, MessageKey label, const Error& error) {
  description.append(Label(label)).append(u" ").append(Show(error.GetCode()));
  if (const String message = error.GetMessage(); !message.empty()) {
    AppendValue(description, message);
  }
  const ErrorLocation location = error.GetLocation();
  AppendLine(description, Label(MessageKey::DescribeLineTagLabel), Show(location.lineTag));
  if (location.file != nullptr) {
    AppendLine(description, Label(MessageKey::DescribeFileLabel),
               Format(u"{0}:{1}", WidenAscii(location.file), location.line));
  }
  if (location.function != nullptr) {
    AppendLine(description, Label(MessageKey::DescribeFunctionLabel), WidenAscii(location.function));
  }
  for (const ErrorProperty& property : ListProperties(error)) {
    AppendLine(description, WidenAscii(property.name),
               std::visit([](auto value) { return Show(value); }, property.value));
  }
}

}  // namespace

String DescribeError(const Error& error) {
  if (error.IsSuccess()) {
    return String(Label(MessageKey::DescribeNoError));
  }
  String description;
  AppendRecord(description, MessageKey::DescribeErrorLabel, error);
  for (Error cause = error.GetCause(); cause.IsFailure(); cause = cause.GetCause()) {
    AppendRecord(description.append(RecordSeparator).append(LineStart), MessageKey::DescribeCauseLabel, cause);
  }
  return description;
}

}  // namespace Common
