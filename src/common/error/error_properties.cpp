#include "common/error/error_properties.h"

#include <algorithm>
#include <string>

#include "common/error/error_details.h"
#include "common/error/make_error.h"

namespace Common {
namespace {

// After its fixed fields, a record with properties holds a Directory and one Entry per property; then the message and
// the UTF-16 values, which so stay aligned; then the list of names and the 8-bit values.
struct Directory {
  std::uint32_t count;
  std::uint32_t namesOffset;
};

enum class ValueType : std::uint32_t { Number, Text, WideText };

struct Entry {
  std::uint32_t nameOffset;  // Into the list of names, so the name has no NUL of its own.
  std::uint32_t nameSize;
  ValueType type;
  std::int64_t value;  // A number, or the offset of a NUL-terminated text.
};

constexpr std::size_t DirectoryOffset = sizeof(ErrorDetails);
constexpr std::size_t EntriesOffset = DirectoryOffset + sizeof(Directory);

const Entry* FindEntry(const ErrorDetails* record, const char* name, ValueType type) {
  const std::string_view wanted = ViewOf(name);
  for (const Entry& entry :
       std::span(record->At<Entry>(EntriesOffset), record->At<Directory>(DirectoryOffset)->count)) {
    if (std::string_view(record->At<char>(entry.nameOffset), entry.nameSize) == wanted) {
      return entry.type == type ? &entry : nullptr;
    }
  }
  return nullptr;
}

std::int64_t GetNumber(const ErrorDetails* record, const char* name) noexcept {
  const Entry* const entry = FindEntry(record, name, ValueType::Number);
  return entry != nullptr ? entry->value : 0;
}

template <typename Char, ValueType Type>
const Char* GetText(const ErrorDetails* record, const char* name) noexcept {
  const Entry* const entry = FindEntry(record, name, Type);
  return entry != nullptr ? record->At<Char>(entry->value) : nullptr;
}

const char* GetPropertyNames(const ErrorDetails* record) noexcept {
  return record->At<char>(record->At<Directory>(DirectoryOffset)->namesOffset);
}

constexpr ErrorDetailsKind PropertiesKind = {
    .Destroy = ErrorDetails::Destroy,
    .Clone = ErrorDetails::Clone,
    .GetMessage = ErrorDetails::GetWideMessage,
    .GetNumber = GetNumber,
    .GetText = GetText<char, ValueType::Text>,
    .GetWideText = GetText<char16_t, ValueType::WideText>,
    .GetPropertyNames = GetPropertyNames,
};

// The bytes that `property` needs for a value of this character type.
template <typename Char>
std::size_t TextSize(const ErrorProperty& property) {
  const auto* const text = std::get_if<std::basic_string_view<Char>>(&property.value);
  return text != nullptr ? (text->size() + 1) * sizeof(Char) : 0;
}

// Writes `text` and `terminator` at `offset`, moves `offset` past them and returns where they begin.
template <typename Char>
std::uint32_t Store(ErrorDetails& record, std::size_t& offset, std::basic_string_view<Char> text, Char terminator = 0) {
  *std::copy(text.begin(), text.end(), record.At<Char>(offset)) = terminator;
  return static_cast<std::uint32_t>(std::exchange(offset, offset + (text.size() + 1) * sizeof(Char)));
}

Error MakeErrorWithModuleTag(ErrorCode code, const char16_t* message, const ErrorLocation& location,
                             const ErrorProperty& property) noexcept {
  const ErrorProperty properties[] = {property, {ModuleProperty, std::string_view(ModuleTag)}};
  return MakeErrorWithProperties(code, ViewOf(message), location, properties);
}

}  // namespace

std::vector<ErrorProperty> ListProperties(const Error& error) {
  std::vector<ErrorProperty> properties;
  const std::string_view names = error.GetPropertyNames();
  for (std::size_t start = 0; !names.empty() && start <= names.size();) {
    const std::string_view name = names.substr(start, names.find(',', start) - start);
    const std::string key(name);
    if (const char* const text = error.GetTextProperty(key.c_str())) {
      properties.push_back({name, std::string_view(text)});
    } else if (const char16_t* const wideText = error.GetWideTextProperty(key.c_str())) {
      properties.push_back({name, StringView(wideText)});
    } else {
      properties.push_back({name, error.GetNumberProperty(key.c_str())});
    }
    start += name.size() + 1;
  }
  return properties;
}

Error MakeErrorWithProperties(ErrorCode code, StringView message, const ErrorLocation& location,
                              std::span<const ErrorProperty> properties) noexcept {
  if (code == 0) {
    return Success;
  }
  std::size_t wideSize = (message.size() + 1) * sizeof(char16_t);
  std::size_t namesSize = properties.empty() ? 1 : 0;
  std::size_t narrowSize = 0;
  for (const ErrorProperty& property : properties) {
    wideSize += TextSize<char16_t>(property);
    namesSize += property.name.size() + 1;
    narrowSize += TextSize<char>(property);
  }
  std::size_t nextWide = EntriesOffset + properties.size() * sizeof(Entry);
  std::size_t nextName = nextWide + wideSize;
  std::size_t nextNarrow = nextName + namesSize;
  ErrorDetails* const record =
      ErrorDetails::Allocate(code, PropertiesKind, location, nextNarrow + narrowSize - sizeof(ErrorDetails));
  if (record == nullptr) {
    return Error(ErrorDetails::GetStaticOutOfMemory());
  }

  *record->At<Directory>(DirectoryOffset) = {static_cast<std::uint32_t>(properties.size()),
                                             static_cast<std::uint32_t>(nextName)};
  record->message = Store(*record, nextWide, message);
  // Each name is stored with a comma after it; the last comma becomes the NUL.
  char& endOfNames = *record->At<char>(nextNarrow - 1);
  auto* entry = record->At<Entry>(EntriesOffset);
  for (const ErrorProperty& property : properties) {
    const std::uint32_t nameOffset = Store(*record, nextName, property.name, ',');
    const auto nameSize = static_cast<std::uint32_t>(property.name.size());
    if (const auto* const text = std::get_if<std::string_view>(&property.value)) {
      *entry++ = {nameOffset, nameSize, ValueType::Text, Store(*record, nextNarrow, *text)};
    } else if (const auto* const wideText = std::get_if<StringView>(&property.value)) {
      *entry++ = {nameOffset, nameSize, ValueType::WideText, Store(*record, nextWide, *wideText)};
    } else if (const auto* const number = std::get_if<std::int64_t>(&property.value)) {
      *entry++ = {nameOffset, nameSize, ValueType::Number, *number};
    }
  }
  endOfNames = '\0';
  return Error(record);
}

Error MakeErrorWithProperty(ErrorCode code, const char16_t* message, const ErrorLocation& location,
                            std::string_view name, std::string_view value) noexcept {
  return MakeErrorWithModuleTag(code, message, location, {name, value});
}

Error MakeErrorWithProperty(ErrorCode code, const char16_t* message, const ErrorLocation& location,
                            std::string_view name, StringView value) noexcept {
  return MakeErrorWithModuleTag(code, message, location, {name, value});
}

}  // namespace Common
