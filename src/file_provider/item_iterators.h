#pragma once

#include <memory>

#include "file_provider/resolve_strategy.h"

// The iterators that turn a driver's entries into items. A Common::Error from the driver or the strategy does not fail
// them: it becomes one error item, after which they end.
namespace QelFileItemProvider {

class FileItemIteratorBase : public Qel::ItemIterator {
 protected:
  // The factory is borrowed.
  FileItemIteratorBase(std::shared_ptr<VfsBrowser> browser, Por::Construction::UnitFactory& factory,
                       std::shared_ptr<const ResolveStrategy> strategy);

  VfsBrowser& GetBrowser() const { return *browser_; }
  const ResolveStrategy& GetStrategy() const { return *strategy_; }

  Por::UnitPtr MakeAttributes(const Zat::ItemKey& key, const Entry& entry, const Common::String& displayName) const;

  // The error item for a failure at `path`, with `key` as its parent. Throws when the path is no URI.
  std::unique_ptr<Zat::Item> MakeErrorItem(const Common::Error& error, const Common::String& path,
                                           const Zat::ItemKey& key) const;

 private:
  Common::Error DecorateError(const Common::Error& error, const Common::String& path) const;

  const std::shared_ptr<VfsBrowser> browser_;
  Por::Construction::UnitFactory& factory_;
  const std::shared_ptr<const ResolveStrategy> strategy_;
};

// The children of one item. The driver is first asked by the first Next.
class ChildrenIterator final : public FileItemIteratorBase {
 public:
  ChildrenIterator(std::shared_ptr<VfsBrowser> browser, Por::Construction::UnitFactory& factory,
                   std::shared_ptr<const ResolveStrategy> strategy, Zat::ItemKey parentKey, Common::String parentPath);

  Common::Error Next(std::unique_ptr<Zat::Item>& item) override;

 private:
  std::shared_ptr<Entry> NextEntry();
  std::unique_ptr<Zat::Item> MakeItem(const Entry& entry);

  const Zat::ItemKey parentKey_;
  const Common::String parentPath_;
  ResolveStrategy::LocalIds childLocalIds_;  // Made for the first child, where a failure becomes an error item.
  std::shared_ptr<Entry> node_;              // The enumerator may borrow from it.
  std::unique_ptr<EntryEnumerator> enumerator_;
  bool ended_ = false;
};

// The one item of a key. When only its attributes fail, it comes without them.
class ResolveChildIterator : public FileItemIteratorBase {
 public:
  ResolveChildIterator(std::shared_ptr<VfsBrowser> browser, Por::Construction::UnitFactory& factory,
                       std::shared_ptr<const ResolveStrategy> strategy, Common::String path, Zat::ItemKey key);

  Common::Error Next(std::unique_ptr<Zat::Item>& item) override;

 protected:
  const Common::String& GetPath() const { return path_; }

 private:
  virtual Zat::ItemKey ParentKeyOf(const std::shared_ptr<Entry>& entry) const;
  virtual std::shared_ptr<Entry> OpenEntry(const Common::String& path) const;

  std::unique_ptr<Zat::Item> MakeItem() const;

  const Common::String path_;
  const Zat::ItemKey key_;
  bool pending_ = true;
};

}  // namespace QelFileItemProvider
