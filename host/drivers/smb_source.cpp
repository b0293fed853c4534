/*
 * Serves file requests for one server through a single SmbClient that all sessions of a source
 * share. A session only carries the credentials: its Stat and List pass a question to
 * SmbSource::Ask, which takes the library's lock, finds or makes a client for that user, and runs
 * the question on it. The errno of a failure decides whether the client is kept, replaced for one
 * more try, or dropped, and then becomes a Common::Error with a readable text.
 */
#include "host/drivers/smb_source.h"

#include <netdb.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "common/text/format.h"
#include "host/drivers/errors.h"
#include "host/drivers/smb_client.h"
#include "host/drivers/sorted_listing.h"

namespace Host {
namespace {

// Whether the server itself has said so, or nothing was sent, which shows that the connection is sound.
bool IsServersAnswer(int number) {
  // EINVAL and EPROTO are left out, so after them the client is dropped and a reused one is tried
  // anew.
  return number == ENOENT || number == ENOTDIR || number == EACCES || number == EMEDIUMTYPE || number == EILSEQ;
}

class SmbSource final : public FileSource, public std::enable_shared_from_this<SmbSource> {
 public:
  explicit SmbSource(SmbServer server) : server_(std::move(server)) {}

  ~SmbSource() override {
    // The client must go while the lock is held. Left to the member's own destruction, it would go
    // only after the lock was released.
    const SmbLibraryLock lock;
    client_.reset();
  }

  std::unique_ptr<FileSession> Connect(const Common::Credentials& credentials) override;

  // Returns what `question` returns for a client of that user.
  template <typename Question>
  auto Ask(const Common::Credentials& credentials, Question question) {
    const SmbLibraryLock lock;
    // Only one client is kept, so two users who take turns make a new one each time.
    if (client_ != nullptr && client_->GetCredentials() != credentials) {
      client_.reset();
    }
    while (true) {
      // At most two rounds: a reused client that fails is reset, so the next round finds none and
      // its failure is final. ECONNRESET after 10 ms on a reused client thus leads to a new client
      // and one more question.
      const bool reused = client_ != nullptr;
      const auto start = std::chrono::steady_clock::now();
      try {
        if (!reused) {
          CheckAddress();
          client_ = std::make_unique<SmbClient>(server_, credentials);
        }
        return question(*client_);
      } catch (const std::system_error& failure) {
        // After a wait in vain the library may report an earlier or a later failure instead.
        const bool silent = std::chrono::steady_clock::now() - start >= server_.timeout;
        // With a timeout of 6 s, a failure after 6.5 s counts as ETIMEDOUT even if the library
        // says EACCES, and the client is dropped. The time is taken anew in each round and
        // includes the lookup of the address.
        const int number = silent ? ETIMEDOUT : failure.code().value();
        if (IsServersAnswer(number)) {
          throw Explain(number, credentials);
        }
        client_.reset();
        // A connection may have been lost while it was idle, so it gets a second try. Silence does not.
        if (!reused || silent) {
          throw Explain(number, credentials);
        }
      }
    }
  }

 private:
  // The library reports an unknown name as it does a refused connection or logon.
  void CheckAddress() const {
    addrinfo* addresses = nullptr;
    if (const int result = getaddrinfo(server_.address.c_str(), nullptr, nullptr, &addresses); result != 0) {
      throw Common::Error(Errors::ServerUnreachable,
                          Common::Format(u"Cannot find the server {0}: {1}.", server_.address, gai_strerror(result)),
                          QUARRIN_HERE);
    }
    freeaddrinfo(addresses);
  }

  Common::Error Explain(int number, const Common::Credentials& credentials) const {
    const Common::String user =
        credentials.userName.empty() ? u"a guest" : Common::Format(u"the user '{0}'", credentials.userName);
    const auto [code, pattern] = Classify(number);
    const Common::String server = Common::Format(u"{0} (port {1})", server_.address, server_.port);
    // All three arguments are passed, whatever the pattern uses. ECONNREFUSED from a server 'nas'
    // needs only {0}: "The server at nas (port 445) refused the connection."
    return {code, Common::Format(pattern, server, user, std::generic_category().message(number)), QUARRIN_HERE};
  }

  // In a pattern, {0} is the server, {1} the user and {2} the system's text for the number.
  static std::pair<Common::ErrorCode, const char16_t*> Classify(int number) {
    // ENOTDIR, EHOSTUNREACH and others without a case of their own get the system's text through
    // {2}.
    switch (number) {
      case ENOENT:
        return {Errors::NotFound, u"There is no such share, file or directory on the server at {0}."};
      case EACCES:
      case EPERM:
        return {Errors::AccessDenied,
                u"The server at {0} denied access to {1}: the password is wrong, or a permission is missing."};
      case EINVAL:
        return {Errors::AccessDenied, u"The server at {0} rejected the request of {1} as not valid."};
      case EPROTO:
        return {Errors::NotSmb, u"The answer of the server at {0} could not be read as SMB."};
      case EMEDIUMTYPE:
        return {Errors::NoFiles, u"That share of the server at {0} holds no files."};
      case EILSEQ:
        return {Errors::NameNotSendable,
                u"A name in the path is not valid UTF-8, so it cannot be sent to the server at {0}."};
      case ECONNREFUSED:
        return {Errors::ServerUnreachable, u"The server at {0} refused the connection."};
      case ETIMEDOUT:
        return {Errors::ServerSilent, u"The server at {0} did not answer in time."};
      case ECONNABORTED:
      case ECONNRESET:
      case ENETRESET:
      case ENOTCONN:
      case EPIPE:
        return {Errors::ServerUnreachable, u"The connection to the server at {0} was lost."};
      default:
        return {Errors::OtherFailure, u"The request to the server at {0} failed: {2}."};
    }
  }

  const SmbServer server_;
  std::unique_ptr<SmbClient> client_;  // Guarded by the library's lock.
};

class SmbSession final : public FileSession {
 public:
  SmbSession(std::shared_ptr<SmbSource> source, Common::Credentials credentials)
      : source_(std::move(source)), credentials_(std::move(credentials)) {}

  FileInfo Stat(FilePath path) override {
    return source_->Ask(credentials_, [&](SmbClient& client) { return client.Stat(path); });
  }

  std::unique_ptr<FileListing> List(FilePath path) override {
    // The lock is free again by the time the entries are sorted and read, as the vector already
    // holds the whole listing.
    return MakeSortedListing(source_->Ask(credentials_, [&](SmbClient& client) { return client.List(path); }));
  }

 private:
  const std::shared_ptr<SmbSource> source_;
  const Common::Credentials credentials_;
};

std::unique_ptr<FileSession> SmbSource::Connect(const Common::Credentials& credentials) {
  // The session shares ownership, so the source lives at least as long. This needs a source held
  // by a shared_ptr, as MakeSmbSource makes it. Nothing is sent to the server yet.
  return std::make_unique<SmbSession>(shared_from_this(), credentials);
}

}  // namespace

std::shared_ptr<FileSource> MakeSmbSource(SmbServer server) {
  return std::make_shared<SmbSource>(std::move(server));
}

}  // namespace Host
