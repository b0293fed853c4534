#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "file_provider/browsable_item.h"
#include "file_provider/vfs.h"
#include "records/credentials.h"

// A driver for what the host's own never does: any kind, any attribute, any query failing. For one thread at a time.
namespace Testing {

struct ScriptedEntry final : FileManagement::Addon::BrowsableItem {
  explicit ScriptedEntry(Common::String entryName,
                         FileManagement::Addon::EntryKind entryKind = FileManagement::Addon::EntryKind::File)
      : name(std::move(entryName)), kind(entryKind) {}

  Common::Error GetName(Common::String& answer) const override { return Answer("GetName", answer, name); }
  Common::Error GetDisplayName(Common::String& answer) const override { return Answer("GetDisplayName", answer, name); }
  Common::Error GetNativePath(Common::String& answer) const override { return Answer("GetNativePath", answer, u""); }
  Common::Error GetKind(FileManagement::Addon::EntryKind& answer) const override {
    return Answer("GetKind", answer, kind);
  }
  Common::Error GetAttributes(FileManagement::Addon::AttributeMap& answer) const override {
    return Answer("GetAttributes", answer, attributes);
  }
  Common::Error GetChildren(std::unique_ptr<FileManagement::Addon::BrowsableItemEnumerator>& answer) const override;
  Common::Error GetParent(std::shared_ptr<BrowsableItem>& answer) const override {
    return Answer("GetParent", answer, parent);
  }

  Common::String name;  // Also the display name.
  FileManagement::Addon::EntryKind kind;
  FileManagement::Addon::AttributeMap attributes;
  std::vector<std::shared_ptr<ScriptedEntry>> children;  // May hold null.
  std::shared_ptr<ScriptedEntry> parent;
  std::map<std::string, Common::Error> failures;  // By the name of the query.

 private:
  template <typename Output, typename Value>
  Common::Error Answer(const std::string& query, Output& output, Value&& value) const {
    if (failures.contains(query)) {
      return failures.at(query);
    }
    output = std::forward<Value>(value);
    return Common::Success;
  }
};

// Its own file system and browser as well. It must be owned by a shared pointer.
struct ScriptedDriver final : FileManagement::Addon::VfsDriver,
                              FileManagement::Addon::Vfs,
                              FileManagement::Addon::VfsBrowser,
                              std::enable_shared_from_this<ScriptedDriver> {
  static constexpr Common::ErrorCode NoSuchEntry = 0x404;
  // The code of a decorated error, whose message is the place.
  static constexpr Common::ErrorCode Decorated = 0xDEC;

  ScriptedEntry& Add(const Common::String& path,
                     FileManagement::Addon::EntryKind entryKind = FileManagement::Addon::EntryKind::File);

  Common::Error CreateVfs(const std::shared_ptr<FileManagement::Addon::CredentialsProvider>& credentials,
                          std::shared_ptr<Vfs>& vfs) override;
  FileManagement::Addon::DriverKind GetKind() const override { return kind; }
  bool Accepts(const Common::String& /*path*/) override { return accepts; }
  Common::Error GetBrowser(std::shared_ptr<VfsBrowser>& browser) override;
  Common::Error GetItem(const Common::String& path,
                        std::shared_ptr<FileManagement::Addon::BrowsableItem>& item) override;
  Common::Error DecorateError(const Common::ErrorLocation& location, const Common::Error& error,
                              const Common::String& place) override;

  FileManagement::Addon::DriverKind kind{};
  bool accepts = true;
  Common::Error vfsFailure;
  Common::Error browserFailure;
  std::map<Common::String, std::shared_ptr<ScriptedEntry>> entries;
  std::vector<Common::Credentials> logons;  // Those of each CreateVfs.
};

}  // namespace Testing
