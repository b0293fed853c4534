#include "host/drivers/smb_client.h"

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include "common/scope_exit.h"
#include "common/text/utf.h"
#include "host/drivers/file_name.h"

namespace Host {
namespace {

constinit std::mutex libraryMutex;

sigset_t BrokenPipe() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  return signals;
}

[[noreturn]] void Fail(int number) {
  throw std::system_error(number, std::generic_category());
}

// Escapes every byte: the library decodes all of them, and then none can be taken for a part of the URL's syntax.
std::string EscapeForUrl(std::string_view bytes) {
  constexpr char Digits[] = "0123456789ABCDEF";
  std::string escaped;
  for (const unsigned char byte : bytes) {
    escaped += {'%', Digits[byte >> 4], Digits[byte & 0xF]};
  }
  return escaped;
}

FileInfo MakeInfo(Common::String name, bool container, std::uint64_t size, const timespec& time) {
  return {
      .name = std::move(name), .container = container, .size = container ? 0 : size, .modificationTime = time.tv_sec};
}

// To a server, a backslash separates names too.
bool IsSmbName(const Common::String& name) {
  return IsPlainName(name) && name.find(u'\\') == Common::String::npos;
}

// As a server compares the names of shares: code point by code point, without case.
bool IsSameShare(Common::StringView one, Common::StringView other) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < one.size() && j < other.size()) {
    UChar32 first = 0;
    UChar32 second = 0;
    U16_NEXT(one.data(), i, one.size(), first);
    U16_NEXT(other.data(), j, other.size(), second);
    if (u_foldCase(first, U_FOLD_CASE_DEFAULT) != u_foldCase(second, U_FOLD_CASE_DEFAULT)) {
      return false;
    }
  }
  return i == one.size() && j == other.size();
}

// Whether a request that failed with `number` never reached the server.
bool IsUnreachable(int number) {
  switch (number) {
    case ECONNREFUSED:
    case ECONNRESET:
    case ECONNABORTED:
    case ENETRESET:
    case ENOTCONN:
    case EPIPE:
    case ETIMEDOUT:
    case EHOSTUNREACH:
    case ENETUNREACH:
      return true;
    default:
      return false;
  }
}

}  // namespace

SmbLibraryLock::SmbLibraryLock() : lock_(libraryMutex) {
  const sigset_t signals = BrokenPipe();
  pthread_sigmask(SIG_BLOCK, &signals, &previousSignals_);
}

SmbLibraryLock::~SmbLibraryLock() {
  const sigset_t signals = BrokenPipe();
  const timespec noWait{};
  sigtimedwait(&signals, nullptr, &noWait);
  pthread_sigmask(SIG_SETMASK, &previousSignals_, nullptr);
}

SmbClient::SmbClient(const SmbServer& server, Common::Credentials credentials)
    : serverUrl_("smb://" + EscapeForUrl(server.address)),
      credentials_(std::move(credentials)),
      context_(smbc_new_context()) {
  SMBCCTX* const context = context_.get();
  if (context == nullptr) {
    Fail(errno);
  }
  const bool guest = credentials_.userName.empty();
  user_ = guest ? "guest" : Common::ConvertToUtf8(credentials_.userName);
  password_ = guest ? "" : Common::ConvertToUtf8(credentials_.password);
  if (const std::size_t separator = user_.find('\\'); separator != std::string::npos) {
    domain_ = user_.substr(0, separator);
    user_.erase(0, separator + 1);
  }

  // Left alone, the library writes its complaints to standard output.
  smbc_setLogCallback(context, nullptr, [](void* /*data*/, int /*level*/, const char* /*text*/) {});
  smbc_setPort(context, server.port);
  smbc_setTimeout(context, static_cast<int>(server.timeout.count()));
  smbc_setOptionUserData(context, this);
  smbc_setFunctionAuthDataWithContext(context, SupplyLogon);
  // A wrong password must not pass as an anonymous logon, nor a logon cached on this machine stand in for ours.
  smbc_setOptionNoAutoAnonymousLogin(context, !guest);
  smbc_setOptionUseCCache(context, false);
  if (smbc_init_context(context) == nullptr) {
    Fail(errno);
  }
}

FileInfo SmbClient::Stat(FilePath path) {
  SMBCCTX* const context = context_.get();
  const std::string url = MakeUrl(path);
  struct stat status {};
  if (smbc_getFunctionStat(context)(context, url.c_str(), &status) != 0) {
    Fail(Diagnose(errno, path));
  }
  return MakeInfo(path.back(), S_ISDIR(status.st_mode), status.st_size, status.st_mtim);
}

std::vector<FileInfo> SmbClient::List(FilePath path) {
  SMBCCTX* const context = context_.get();
  const std::string url = MakeUrl(path);
  // This fetches the whole listing, so reading it cannot fail.
  SMBCFILE* const directory = smbc_getFunctionOpendir(context)(context, url.c_str());
  if (directory == nullptr) {
    Fail(Diagnose(errno, path));
  }
  const Common::ScopeExit close([&] { smbc_getFunctionClosedir(context)(context, directory); });
  return path.empty() ? ReadShares(directory) : ReadEntries(directory);
}

// The library gives EINVAL when the answers are no SMB. For a share of another kind it gives ECONNREFUSED, as for
// IPC$, or what the server said of it: a printer denies a guest, and is not found by a user. It gives ENOMEM when
// the system resets a connection before the server has taken it, as when the server dies while it is being reached.
// All of these are also what it says in other cases, so one more question tells them apart.
int SmbClient::Diagnose(int number, FilePath path) {
  if (number == EINVAL && AskForServer() == EINVAL) {
    return EPROTO;
  }
  if (number == ENOMEM && IsUnreachable(AskForServer())) {
    return ENOTCONN;
  }
  // Below a share, a name that is not found says nothing of the share.
  const bool aboutShare = number == ECONNREFUSED || number == EACCES || (number == ENOENT && path.size() == 1);
  if (aboutShare && !path.empty() && HoldsNoFiles(path.front())) {
    return EMEDIUMTYPE;
  }
  return number;
}

// Asking for the server itself needs no share and no name: a server whose answers cannot be read gives EINVAL again,
// and one that speaks SMB gives its answer, or refuses the logon.
int SmbClient::AskForServer() {
  SMBCCTX* const context = context_.get();
  struct stat status {};
  return smbc_getFunctionStat(context)(context, serverUrl_.c_str(), &status) == 0 ? 0 : errno;
}

// Whether the server lists `share` as one of another kind than a disk share.
bool SmbClient::HoldsNoFiles(const Common::String& share) {
  SMBCCTX* const context = context_.get();
  SMBCFILE* const directory = smbc_getFunctionOpendir(context)(context, serverUrl_.c_str());
  if (directory == nullptr) {
    return false;
  }
  const Common::ScopeExit close([&] { smbc_getFunctionClosedir(context)(context, directory); });
  const auto read = smbc_getFunctionReaddir(context);
  while (const smbc_dirent* const entry = read(context, directory)) {
    if (IsSameShare(DecodeFileName(static_cast<const char*>(entry->name)), share)) {
      return entry->smbc_type != SMBC_FILE_SHARE;
    }
  }
  return false;
}

void SmbClient::FreeContext::operator()(SMBCCTX* context) const {
  smbc_free_context(context, /*shutdown_ctx=*/1);
}

void SmbClient::SupplyLogon(SMBCCTX* context, const char* /*server*/, const char* /*share*/, char* domain,
                            int domainSize, char* user, int userSize, char* password, int passwordSize) {
  const auto& client = *static_cast<const SmbClient*>(smbc_getOptionUserData(context));
  if (!client.domain_.empty()) {
    std::snprintf(domain, domainSize, "%s", client.domain_.c_str());
  }
  std::snprintf(user, userSize, "%s", client.user_.c_str());
  std::snprintf(password, passwordSize, "%s", client.password_.c_str());
}

std::string SmbClient::MakeUrl(FilePath path) const {
  std::string url = serverUrl_;
  for (const Common::String& name : path) {
    if (!IsSmbName(name)) {
      Fail(ENOENT);
    }
    // The library would report a failure to convert it as a lack of memory.
    if (!IsWellFormed(name)) {
      Fail(EILSEQ);
    }
    url += '/' + EscapeForUrl(EncodeFileName(name));
  }
  return url;
}

std::vector<FileInfo> SmbClient::ReadShares(SMBCFILE* directory) {
  const auto read = smbc_getFunctionReaddir(context_.get());
  std::vector<FileInfo> shares;
  while (const smbc_dirent* const entry = read(context_.get(), directory)) {
    Common::String name = DecodeFileName(static_cast<const char*>(entry->name));
    if (entry->smbc_type == SMBC_FILE_SHARE && IsSmbName(name)) {
      shares.push_back({.name = std::move(name), .container = true});
    }
  }
  return shares;
}

std::vector<FileInfo> SmbClient::ReadEntries(SMBCFILE* directory) {
  const auto read = smbc_getFunctionReaddirPlus2(context_.get());
  std::vector<FileInfo> entries;
  // No `stat` is asked for: to fill one, the library parses the URL and sets up the logon again for each entry.
  while (const libsmb_file_info* const entry = read(context_.get(), directory, /*st=*/nullptr)) {
    if (Common::String name = DecodeFileName(entry->name); IsSmbName(name)) {
      const bool container = (entry->attrs & SMBC_DOS_MODE_DIRECTORY) != 0;
      entries.push_back(MakeInfo(std::move(name), container, entry->size, entry->mtime_ts));
    }
  }
  return entries;
}

}  // namespace Host
