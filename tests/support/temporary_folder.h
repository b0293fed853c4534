#pragma once

#include <ctime>
#include <filesystem>
#include <string_view>

namespace Testing {

// A new folder that is removed, with all that it holds, at the end of the scope.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();

  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }
  const std::filesystem::path& GetPath() const { return path_; }

 private:
  std::filesystem::path path_;
};

// These make the folders that are missing.
void WriteFile(const std::filesystem::path& file, std::string_view content = "");
// The files are empty, and called "file0000", "file0001" and so on.
void WriteFiles(const std::filesystem::path& folder, int count);

void SetModificationTime(const std::filesystem::path& path, std::time_t time);

}  // namespace Testing
