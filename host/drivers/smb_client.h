#pragma once

#include <libsmbclient.h>

#include <csignal>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/drivers/smb_source.h"

namespace Host {

// The right to call libsmbclient, which is not thread-safe. It also keeps a write to a lost connection from raising
// SIGPIPE in the calling thread.
class SmbLibraryLock {
 public:
  SmbLibraryLock();
  ~SmbLibraryLock();

 private:
  const std::lock_guard<std::mutex> lock_;
  sigset_t previousSignals_{};
};

// One user's connections to one server, each made when it is first needed. Every use, construction and destruction
// included, needs an SmbLibraryLock. Failures are thrown as std::system_error with the library's errno, or with one
// that says more than the library's: EPROTO when the server's answers cannot be read as SMB, EMEDIUMTYPE for a share
// that holds no files, EILSEQ for a name that is not valid UTF-8 and so cannot be sent, and ENOTCONN for a connection
// that broke while it was being made.
class SmbClient {
 public:
  SmbClient(const SmbServer& server, Common::Credentials credentials);

  SmbClient(const SmbClient&) = delete;
  SmbClient& operator=(const SmbClient&) = delete;

  const Common::Credentials& GetCredentials() const { return credentials_; }

  FileInfo Stat(FilePath path);
  std::vector<FileInfo> List(FilePath path);

 private:
  struct FreeContext {
    void operator()(SMBCCTX* context) const;
  };

  static void SupplyLogon(SMBCCTX* context, const char* server, const char* share, char* domain, int domainSize,
                          char* user, int userSize, char* password, int passwordSize);

  // The errno for a request on `path` that failed with `number`.
  int Diagnose(int number, FilePath path);
  // What the library gives for a question for the server itself: 0 or its errno.
  int AskForServer();
  bool HoldsNoFiles(const Common::String& share);

  std::string MakeUrl(FilePath path) const;
  std::vector<FileInfo> ReadShares(SMBCFILE* directory);
  std::vector<FileInfo> ReadEntries(SMBCFILE* directory);

  const std::string serverUrl_;
  const Common::Credentials credentials_;
  std::string domain_;
  std::string user_;
  std::string password_;
  const std::unique_ptr<SMBCCTX, FreeContext> context_;
};

}  // namespace Host
