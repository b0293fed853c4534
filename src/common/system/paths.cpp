#include "common/system/paths.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>

#include "common/text/code_page.h"

namespace Common {
namespace {

constexpr std::size_t MaxPathLength = 4096;
constexpr char16_t PrivateUseBase = 0xF800;

// The text belongs to the loader and lives as long as the module.
const char* AskLoaderForModuleName() noexcept {
  Dl_info info{};
  const bool known = dladdr(reinterpret_cast<const void*>(&AskLoaderForModuleName), &info) != 0;
  return known && info.dli_fname != nullptr ? info.dli_fname : "";
}

// Still null for an initialiser that runs before this one.
const char* const ModuleName = AskLoaderForModuleName();

// Null when the system cannot tell, for instance after the directory has been removed.
std::optional<std::string> ReadWorkingDirectory() {
  std::array<char, MaxPathLength> buffer{};
  if (getcwd(buffer.data(), buffer.size()) == nullptr) {
    return std::nullopt;
  }
  return std::string(buffer.data());
}

std::string ReadExecutableLink() {
  std::array<char, MaxPathLength> buffer{};
  const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
  return {buffer.data(), length > 0 ? static_cast<std::size_t>(length) : 0};
}

void AppendComponent(std::string& path, std::string_view component) {
  if (component == "..") {
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos) {
      path.resize(std::max<std::size_t>(slash, 1));
    }
  } else if (!component.empty() && component != ".") {
    if (!path.empty() && path != "/") {
      path += '/';
    }
    path += component;
  }
}

}  // namespace

std::string GetModulePath() {
  const std::string_view name = ModuleName != nullptr ? ModuleName : AskLoaderForModuleName();
  if (name.find('/') == std::string_view::npos) {
    return ReadExecutableLink();
  }
  if (name.starts_with('/')) {
    return ResolvePath({}, name);
  }
  const std::optional<std::string> directory = ReadWorkingDirectory();
  return directory ? ResolvePath(*directory, name) : std::string();
}

String GetModulePathWide() {
  return WidenPath(GetModulePath());
}

String GetExecutablePath() {
  const std::string link = ReadExecutableLink();
  String path;
  NarrowToUtf16(path, link.data(), link.size());
  return path;
}

String GetFileName(StringView path) {
  const std::size_t slash = path.rfind(u'/');
  return String(slash == StringView::npos ? path : path.substr(slash + 1));
}

std::string ResolvePath(std::string directory, std::string_view path) {
  if (path.starts_with('/')) {
    directory = "/";
  }
  while (!path.empty()) {
    AppendComponent(directory, TakeUntil(path, '/'));
  }
  return directory;
}

String WidenPath(std::string_view path) {
  String wide(path.size(), u'\0');
  std::transform(path.begin(), path.end(), wide.begin(),
                 [](unsigned char byte) { return static_cast<char16_t>(byte < 0x80 ? byte : PrivateUseBase + byte); });
  return wide;
}

}  // namespace Common
