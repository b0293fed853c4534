#include "file_provider/item_iterators.h"

#include <utility>

#include "common/uri/remove_password.h"
#include "common/uri/uri.h"
#include "common/uri/utils.h"
#include "file_provider/entry_attributes.h"
#include "file_provider/error_item.h"
#include "items/read_only_item.h"
#include "por/model/unit.h"

namespace QelFileItemProvider {
namespace {

// The errors of items of this type reach the host undecorated.
constexpr std::string_view VirtualMachineType = "ozm::vm::machine";

class FileProviderItem final : public Zat::ReadOnlyItem {
 public:
  FileProviderItem(Zat::ItemKey key, const Zat::ItemKey& parent, Common::String displayName, Por::UnitPtr attributes)
      : ReadOnlyItem(std::move(key), std::vector(1, parent), std::move(displayName), std::move(attributes)) {}

  Common::String GetName() const override {
    using namespace Common::UriUtils;
    return EscapeText(GetDisplayName(), KeepQuestionMark | KeepColon | KeepAmpersand | KeepEquals | KeepPlus);
  }

  std::unique_ptr<Zat::Item> Clone() const override { return std::make_unique<FileProviderItem>(*this); }
};

}  // namespace

FileItemIteratorBase::FileItemIteratorBase(std::shared_ptr<VfsBrowser> browser, Por::Construction::UnitFactory& factory,
                                           std::shared_ptr<const ResolveStrategy> strategy)
    : browser_(std::move(browser)), factory_(factory), strategy_(std::move(strategy)) {}

Por::UnitPtr FileItemIteratorBase::MakeAttributes(const Zat::ItemKey& key, const Entry& entry,
                                                  const Common::String& displayName) const {
  Por::UnitPtr attributes = ConvertEntryAttributes(entry, displayName, factory_);
  strategy_->AddItemAttributes(key, {}, *attributes, factory_);
  return attributes;
}

std::unique_ptr<Zat::Item> FileItemIteratorBase::MakeErrorItem(const Common::Error& error, const Common::String& path,
                                                               const Zat::ItemKey& key) const {
  return CreateErrorItem(key.itemType == VirtualMachineType ? error : DecorateError(error, path), {key}, factory_);
}

Common::Error FileItemIteratorBase::DecorateError(const Common::Error& error, const Common::String& path) const {
  // Before parsing, which undoes the escapes that tell a password's characters from the delimiters around it.
  const Common::String shownPath = Common::RemovePassword(path);
  const Common::Uri uri(shownPath);
  return browser_->DecorateError(QUARRIN_HERE, error, uri.GetScheme() == u"vvfs" ? uri.GetQuery() : shownPath);
}

ChildrenIterator::ChildrenIterator(std::shared_ptr<VfsBrowser> browser, Por::Construction::UnitFactory& factory,
                                   std::shared_ptr<const ResolveStrategy> strategy, Zat::ItemKey parentKey,
                                   Common::String parentPath)
    : FileItemIteratorBase(std::move(browser), factory, std::move(strategy)),
      parentKey_(std::move(parentKey)),
      parentPath_(std::move(parentPath)) {}

Common::Error ChildrenIterator::Next(std::unique_ptr<Zat::Item>& item) {
  item.reset();
  if (ended_) {
    return Common::Success;
  }
  try {
    if (const std::shared_ptr<Entry> entry = NextEntry()) {
      item = MakeItem(*entry);
    } else {
      ended_ = true;
    }
  } catch (const Common::Error& error) {
    ended_ = true;
    item = MakeErrorItem(error, parentPath_, parentKey_);
  }
  return Common::Success;
}

std::shared_ptr<Entry> ChildrenIterator::NextEntry() {
  if (enumerator_ == nullptr) {
    node_ = GetEntry(GetBrowser(), parentPath_);
    enumerator_ = GetStrategy().CreateChildrenEnumerator(parentPath_, *node_);
  }
  while (enumerator_->HasNext()) {
    if (std::shared_ptr<Entry> entry = enumerator_->Next()) {
      return entry;
    }
  }
  return nullptr;
}

std::unique_ptr<Zat::Item> ChildrenIterator::MakeItem(const Entry& entry) {
  Zat::ItemKey key;
  key.itemType = GetStrategy().GetItemType(entry);
  if (!childLocalIds_) {
    childLocalIds_ = GetStrategy().GetChildLocalIds(parentKey_);
  }
  key.localId = childLocalIds_(entry);
  Common::String displayName = Ask(entry, &Entry::GetDisplayName);
  Por::UnitPtr attributes = MakeAttributes(key, entry, displayName);
  return std::make_unique<FileProviderItem>(std::move(key), parentKey_, std::move(displayName), std::move(attributes));
}

ResolveChildIterator::ResolveChildIterator(std::shared_ptr<VfsBrowser> browser, Por::Construction::UnitFactory& factory,
                                           std::shared_ptr<const ResolveStrategy> strategy, Common::String path,
                                           Zat::ItemKey key)
    : FileItemIteratorBase(std::move(browser), factory, std::move(strategy)),
      path_(std::move(path)),
      key_(std::move(key)) {}

Common::Error ResolveChildIterator::Next(std::unique_ptr<Zat::Item>& item) {
  item.reset();
  if (!std::exchange(pending_, false)) {
    return Common::Success;
  }
  try {
    item = MakeItem();
  } catch (const Common::Error& error) {
    item = MakeErrorItem(error, path_, key_);
  }
  return Common::Success;
}

Zat::ItemKey ResolveChildIterator::ParentKeyOf(const std::shared_ptr<Entry>& entry) const {
  return GetStrategy().GetParentItemKey(entry);
}

std::shared_ptr<Entry> ResolveChildIterator::OpenEntry(const Common::String& path) const {
  return GetEntry(GetBrowser(), path);
}

std::unique_ptr<Zat::Item> ResolveChildIterator::MakeItem() const {
  const std::shared_ptr<Entry> entry = OpenEntry(path_);
  const Zat::ItemKey parentKey = ParentKeyOf(entry);
  Zat::ItemKey key;
  key.itemType = GetStrategy().TakesTypeFromEntry(key_.itemType) ? GetStrategy().GetItemType(*entry) : key_.itemType;
  key.localId = GetStrategy().GetChildLocalIds(parentKey)(*entry);
  Common::String displayName = Ask(*entry, &Entry::GetDisplayName);
  Por::UnitPtr attributes;
  try {
    attributes = MakeAttributes(key, *entry, displayName);
  } catch (const Common::Error&) {
    // The key and the parent are what the host resolves an item for.
  }
  return std::make_unique<FileProviderItem>(std::move(key), parentKey, std::move(displayName), std::move(attributes));
}

}  // namespace QelFileItemProvider
