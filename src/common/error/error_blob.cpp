#include "common/error/error_blob.h"

#include <bit>
#include <cstring>
#include <forward_list>
#include <new>
#include <optional>

#include "common/error/error_properties.h"
#include "common/text/text_pool.h"
#include "common/text/utf.h"

namespace Common {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory.");

constexpr std::uint8_t FormatVersion = 1;

constexpr char TextType = 'A';
constexpr char WideTextType = 'W';
constexpr char NumberType = 'N';

// The location travels as entries with these names, after the properties.
constexpr std::string_view FileEntry = "$file";
constexpr std::string_view FunctionEntry = "$func";
constexpr std::string_view LineEntry = "$line";

class BlobWriter {
 public:
  void WriteRecord(const Error& error) {
    const ErrorLocation location = error.GetLocation();
    WriteNumber(error.GetCode());
    WriteNumber(location.lineTag);
    WriteText(ConvertToUtf8(error.GetMessage()));
    for (const ErrorProperty& property : ListProperties(error)) {
      if (!property.name.empty()) {
        std::visit([&](auto value) { WriteEntry(property.name, value); }, property.value);
      }
    }
    if (location.file != nullptr) {
      WriteEntry(FileEntry, location.file);
    }
    if (location.function != nullptr) {
      WriteEntry(FunctionEntry, location.function);
    }
    if (location.line != 0) {
      WriteEntry(LineEntry, location.line);
    }
    WriteText("");
  }

  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  template <typename Number>
  void WriteNumber(Number number) {
    bytes_.resize(bytes_.size() + sizeof number);
    std::memcpy(&bytes_[bytes_.size() - sizeof number], &number, sizeof number);
  }

  void WriteText(std::string_view text) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    bytes_.push_back(0);
  }

  void WriteEntry(std::string_view name, std::string_view text, char type = TextType) {
    WriteText(name);
    WriteNumber(type);
    WriteText(text);
  }

  void WriteEntry(std::string_view name, StringView text) { WriteEntry(name, ConvertToUtf8(text), WideTextType); }

  void WriteEntry(std::string_view name, std::int64_t number) {
    WriteText(name);
    WriteNumber(NumberType);
    WriteNumber(number);
  }

  std::vector<std::uint8_t> bytes_ = {FormatVersion};
};

// Every Read function answers false, or gives nothing, when the bytes are cut short or malformed.
class BlobReader {
 public:
  explicit BlobReader(std::span<const std::uint8_t> bytes)
      : rest_(reinterpret_cast<const char*>(bytes.data()), bytes.size()) {}

  template <typename Number>
  bool ReadNumber(Number& number) {
    if (rest_.size() < sizeof number) {
      return false;
    }
    std::memcpy(&number, rest_.data(), sizeof number);
    rest_.remove_prefix(sizeof number);
    return true;
  }

  // Reads what follows a record's code and line tag.
  std::optional<Error> ReadRecord(ErrorCode code, ErrorLocation location) {
    StringView message;
    if (!ReadText(message)) {
      return std::nullopt;
    }
    std::vector<ErrorProperty> properties;
    for (ErrorProperty entry; ReadText(entry.name);) {
      if (entry.name.empty()) {
        return MakeErrorWithProperties(code, message, location, properties);
      }
      // A record lists its names separated by commas, so it could not tell this name from two.
      if (entry.name.find(',') != std::string_view::npos || !ReadValue(entry)) {
        break;
      }
      if (!TakeAsLocation(entry, location)) {
        properties.push_back(entry);
      }
    }
    return std::nullopt;
  }

 private:
  bool ReadText(std::string_view& text) {
    const std::size_t end = rest_.find('\0');
    if (end == std::string_view::npos) {
      return false;
    }
    text = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    return true;
  }

  bool ReadText(StringView& text) {
    std::string_view utf8;
    if (!ReadText(utf8) || !ConvertUtf8ToUtf16(decoded_.emplace_front(), utf8.data(), utf8.size())) {
      return false;
    }
    text = decoded_.front();
    return true;
  }

  bool ReadValue(ErrorProperty& entry) {
    char type = 0;
    if (!ReadNumber(type)) {
      return false;
    }
    switch (type) {
      case TextType:
        return ReadText(entry.value.emplace<std::string_view>());
      case WideTextType:
        return ReadText(entry.value.emplace<StringView>());
      case NumberType:
        return ReadNumber(entry.value.emplace<std::int64_t>());
      default:
        return false;
    }
  }

  static bool TakeAsLocation(const ErrorProperty& entry, ErrorLocation& location) {
    const auto* const text = std::get_if<std::string_view>(&entry.value);
    const auto* const number = std::get_if<std::int64_t>(&entry.value);
    if (text != nullptr && entry.name == FileEntry) {
      location.file = InternText(*text);
    } else if (text != nullptr && entry.name == FunctionEntry) {
      location.function = InternText(*text);
    } else if (number != nullptr && entry.name == LineEntry) {
      location.line = static_cast<std::uint32_t>(*number);
    } else {
      return false;
    }
    return true;
  }

  std::string_view rest_;
  std::forward_list<String> decoded_;  // Owns the UTF-16 texts that were handed out as views.
};

}  // namespace

std::vector<std::uint8_t> SerializeError(const Error& error) {
  BlobWriter writer;
  for (Error link = error; link.GetDetails() != nullptr; link = link.GetCause()) {
    writer.WriteRecord(link);
  }
  return writer.Take();
}

Error DeserializeError(std::span<const std::uint8_t> blob) {
  BlobReader reader(blob);
  std::uint8_t version = 0;
  if (!reader.ReadNumber(version) || version != FormatVersion) {
    return Success;
  }

  std::vector<Error> records;
  ErrorCode code = 0;
  ErrorLocation location;
  while (reader.ReadNumber(code) && code != 0 && reader.ReadNumber(location.lineTag)) {
    std::optional<Error> record = reader.ReadRecord(code, location);
    if (!record) {
      // A failure must not turn into success because its details were damaged.
      if (records.empty()) {
        return Error(code, location);
      }
      break;
    }
    // Without memory an error is made with another code, which must not pass for the one that was stored.
    if (record->GetCode() != code) {
      throw std::bad_alloc();
    }
    records.push_back(std::move(*record));
  }

  Error chain;
  for (; !records.empty(); records.pop_back()) {
    chain = std::move(records.back()).WithCause(std::move(chain));
  }
  return chain;
}

bool IsSuccessBlob(std::span<const std::uint8_t> blob) {
  BlobReader reader(blob);
  std::uint8_t version = 0;
  if (!reader.ReadNumber(version) || version != FormatVersion) {
    return false;
  }
  // Success has no record, or one with the code 0.
  ErrorCode code = 0;
  ErrorLocation location;
  return blob.size() == sizeof version ||
         (reader.ReadNumber(code) && code == 0 && reader.ReadNumber(location.lineTag) &&
          reader.ReadRecord(code, location).has_value());
}

}  // namespace Common
