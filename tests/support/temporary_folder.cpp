/*
 * Creates a uniquely named folder for a test and fills it with files. Failures to create, write or
 * set a time are thrown as std::system_error with the path, so a broken setup doesn't pass for a
 * test result.
 */
#include "tests/support/temporary_folder.h"

#include <utime.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace Testing {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "quarrin-XXXXXX";
  // mkdtemp replaces the X's in place, so from here on the pattern holds the real path.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), pattern);
  }
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code remove_all reports failures without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void WriteFile(const std::filesystem::path& file, std::string_view content) {
  std::filesystem::create_directories(file.parent_path());
  // The flush makes a failed write show in the stream's state here; the destructor would swallow
  // it.
  if (!(std::ofstream(file) << content << std::flush)) {
    throw std::system_error(errno, std::generic_category(), file);
  }
}

void WriteFiles(const std::filesystem::path& folder, int count) {
  for (int i = 0; i < count; ++i) {
    char name[sizeof "file-2147483648"];
    std::snprintf(name, sizeof name, "file%04d", i);
    WriteFile(folder / name);
  }
}

void SetModificationTime(const std::filesystem::path& path, std::time_t time) {
  const utimbuf times = {.actime = time, .modtime = time};
  if (utime(path.c_str(), &times) != 0) {
    throw std::system_error(errno, std::generic_category(), path);
  }
}

}  // namespace Testing
