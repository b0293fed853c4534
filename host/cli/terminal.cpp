#include "host/cli/terminal.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "common/text/format.h"
#include "host/drivers/file_name.h"

namespace Host {
namespace {

constexpr std::pair<char16_t, char16_t> Controls[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F},                    // C0 and C1
    {0x061C, 0x061C}, {0x200E, 0x200F}, {0x2066, 0x2069},  // Direction of writing
    {0x2028, 0x202E},                                      // The same, and line breaks
};

bool IsControl(char16_t unit) {
  return std::any_of(std::begin(Controls), std::end(Controls),
                     [&](const auto& range) { return unit >= range.first && unit <= range.second; });
}

bool IsHighSurrogate(char16_t unit) {
  return (unit & 0xFC00) == 0xD800;
}

bool IsLowSurrogate(char16_t unit) {
  return (unit & 0xFC00) == 0xDC00;
}

Common::String Escape(char16_t unit) {
  const std::string bytes = EncodeFileName({&unit, 1});
  char text[sizeof "\\uFFFF"];
  std::snprintf(text, sizeof text, bytes.size() <= 1 ? "\\x%02x" : "\\u%04x", bytes.size() <= 1 ? unit & 0xFF : unit);
  return Common::WidenAscii(text);
}

void WriteError(const std::string& text) {
  std::fflush(stdout);
  std::fprintf(stderr, "quarrin-host: %s", text.c_str());
}

}  // namespace

std::string MakeHarmless(Common::StringView text) {
  Common::String harmless;
  harmless.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      harmless += {unit, text[++i]};
    } else if (IsControl(unit) || IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      harmless += Escape(unit);
    } else {
      harmless += unit;
    }
  }
  return Common::ConvertToUtf8(harmless);
}

void Complain(std::string_view message) {
  std::string text;
  std::istringstream lines{std::string(message)};
  for (std::string line; std::getline(lines, line);) {
    text += MakeHarmless(DecodeFileName(line)) + '\n';
  }
  WriteError(text);
}

void Complain(const Common::Error& error) {
  std::string text;
  for (Common::Error link = error; link.IsFailure(); link = link.GetCause()) {
    const Common::String message = link.GetMessage();
    char code[sizeof "Error 0xFFFFFFFF."];
    std::snprintf(code, sizeof code, "Error 0x%X.", link.GetCode());
    text += (text.empty() ? "" : "  ") + (message.empty() ? code : MakeHarmless(message)) + '\n';
  }
  WriteError(text);
}

}  // namespace Host
