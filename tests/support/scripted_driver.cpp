/*
 * Plays back canned answers through one object that serves as driver, file system and browser. A
 * test fills the map of entries with Add and sets failures in advance. CreateVfs and GetBrowser
 * then hand out the driver itself or the failure, and GetItem looks a path up by exact match.
 */
#include "tests/support/scripted_driver.h"

namespace Testing {
namespace {

using namespace FileManagement::Addon;

class Enumerator final : public BrowsableItemEnumerator {
 public:
  explicit Enumerator(const ScriptedEntry& parent) : parent_(parent) {}

  bool HasNext() override { return next_ < parent_.children.size(); }
  std::shared_ptr<BrowsableItem> Next() override { return HasNext() ? parent_.children[next_++] : nullptr; }

 private:
  // A reference, so the entry must outlive its enumerators. Children appended during a walk are
  // still reached, because HasNext reads the size afresh.
  const ScriptedEntry& parent_;
  std::size_t next_ = 0;
};

}  // namespace

Common::Error ScriptedEntry::GetChildren(std::unique_ptr<BrowsableItemEnumerator>& answer) const {
  return Answer("GetChildren", answer, std::make_unique<Enumerator>(*this));
}

ScriptedEntry& ScriptedDriver::Add(const Common::String& path, EntryKind entryKind) {
  // Adding a path again puts a new entry in place of the old one.
  return *(entries[path] = std::make_shared<ScriptedEntry>(path, entryKind));
}

Common::Error ScriptedDriver::CreateVfs(const std::shared_ptr<CredentialsProvider>& credentials,
                                        std::shared_ptr<Vfs>& vfs) {
  // Recorded before the outcome is decided, so a logon that fails is listed too.
  logons.push_back(credentials->GetCredentials());
  vfs = vfsFailure.IsSuccess() ? shared_from_this() : nullptr;
  return vfsFailure;
}

Common::Error ScriptedDriver::GetBrowser(std::shared_ptr<VfsBrowser>& browser) {
  browser = browserFailure.IsSuccess() ? shared_from_this() : nullptr;
  return browserFailure;
}

Common::Error ScriptedDriver::GetItem(const Common::String& path, std::shared_ptr<BrowsableItem>& item) {
  if (!entries.contains(path)) {
    return {NoSuchEntry, QUARRIN_HERE};
  }
  item = entries.at(path);
  return Common::Success;
}

Common::Error ScriptedDriver::DecorateError(const Common::ErrorLocation& location, const Common::Error& error,
                                            const Common::String& place) {
  return Common::Error(Decorated, place, location).WithCause(error);
}

}  // namespace Testing
