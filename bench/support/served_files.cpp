/*
 * Fills a share of a real server with files and lists it with libsmbclient alone, as a yardstick
 * for the library. The listing goes through the functions of its own context, which is set up in
 * full before it is initialized, and each failure becomes an exception.
 */
#include "bench/support/served_files.h"

#include <libsmbclient.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "tests/support/temporary_folder.h"

namespace Bench {

// The server is made only when nothing stands in the way, so a port exists exactly when there is
// no obstacle.
ServedFiles::ServedFiles(std::size_t count) : obstacle_(Testing::SambaServer::FindObstacle()) {
  if (obstacle_) {
    return;
  }
  server_.emplace();
  Testing::WriteFiles(server_->GetFolder(Share), static_cast<int>(count));
}

std::size_t ListServedFiles(std::uint16_t port) {
  // Reads errno, so it has to be called straight after the call that failed.
  const auto fail = [] { throw std::system_error(errno, std::generic_category()); };
  // The 1 makes the library close what is still open, so a throw on the way leaves no connection
  // behind.
  const std::unique_ptr<SMBCCTX, void (*)(SMBCCTX*)> context(smbc_new_context(),
                                                             [](SMBCCTX* c) { smbc_free_context(c, 1); });
  if (context == nullptr) {
    fail();
  }
  smbc_setLogCallback(context.get(), nullptr, [](void* /*data*/, int /*level*/, const char* /*text*/) {});
  smbc_setPort(context.get(), port);
  smbc_setFunctionAuthDataWithContext(context.get(), [](SMBCCTX*, const char*, const char*, char*, int, char* user,
                                                        int userSize, char* password, int /*passwordSize*/) {
    std::snprintf(user, userSize, "guest");
    password[0] = '\0';
  });
  // Without the Kerberos credentials cache, the logon does not depend on who runs the benchmark.
  smbc_setOptionUseCCache(context.get(), false);
  if (smbc_init_context(context.get()) == nullptr) {
    fail();
  }
  const std::string url = std::string("smb://") + Testing::SambaServer::Address + '/' + ServedFiles::Share;
  SMBCFILE* const directory = smbc_getFunctionOpendir(context.get())(context.get(), url.c_str());
  if (directory == nullptr) {
    fail();
  }
  std::size_t files = 0;
  const auto read = smbc_getFunctionReaddirPlus2(context.get());
  while (const libsmb_file_info* const entry = read(context.get(), directory, nullptr)) {
    // Entries with the directory attribute are read but not counted.
    files += (entry->attrs & SMBC_DOS_MODE_DIRECTORY) == 0 ? 1 : 0;
  }
  smbc_getFunctionClosedir(context.get())(context.get(), directory);
  return files;
}

}  // namespace Bench
