#pragma once

#include <cstdint>
#include <memory>

#include "common/error/error.h"
#include "common/non_copyable.h"

namespace Common {
struct Credentials;
}  // namespace Common

// The host's file-system drivers, through which all browsing goes. Concurrent requests call a driver at the same time;
// what it makes for a request is used by one thread at a time. An operation that fails leaves its output empty.
namespace FileManagement::Addon {

class BrowsableItem;

// Implemented by the module.
class CredentialsProvider : public Common::NonCopyable {
 public:
  virtual Common::Credentials GetCredentials() const = 0;
};

// It must stay usable after its Vfs has been released.
class VfsBrowser : public Common::NonCopyable {
 public:
  virtual Common::Error GetItem(const Common::String& path, std::shared_ptr<BrowsableItem>& item) = 0;

  // The error to report for `error` having happened at `place`.
  virtual Common::Error DecorateError(const Common::ErrorLocation& location, const Common::Error& error,
                                      const Common::String& place) = 0;
};

// A file system as one user sees it.
class Vfs : public Common::NonCopyable {
 public:
  virtual bool Accepts(const Common::String& path) = 0;
  virtual Common::Error GetBrowser(std::shared_ptr<VfsBrowser>& browser) = 0;
};

// Decides when a driver is asked: any value that is not named here comes before the two that are.
enum class DriverKind : std::uint32_t { Secondary = 1, Fallback = 2 };

class VfsDriver : public Common::NonCopyable {
 public:
  virtual Common::Error CreateVfs(const std::shared_ptr<CredentialsProvider>& credentials,
                                  std::shared_ptr<Vfs>& vfs) = 0;
  virtual DriverKind GetKind() const = 0;
};

// Implemented by the module.
class VfsRegistry : public Common::NonCopyable {
 public:
  virtual void RegisterVfs(std::shared_ptr<VfsDriver> driver) = 0;
};

// The host's component Runtime::ComponentId::VfsAccessor.
class VfsAccessor : public Common::NonCopyable {
 public:
  // Registers every driver before it returns.
  virtual void RegisterDrivers(VfsRegistry& registry) = 0;
};

}  // namespace FileManagement::Addon
