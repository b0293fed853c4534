#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/runtime/service_holder.h"
#include "file_provider/entry_queries.h"
#include "items/item_attribute_builder.h"
#include "items/item_iterator.h"
#include "items/item_provider.h"
#include "por/model/fwd.h"

namespace FileManagement::Addon {
class VfsRegistryHelper;
}  // namespace FileManagement::Addon

namespace QelFileItemProvider {

namespace Qel = Vorel::Qel;
namespace Zat = Vorel::Zat;

// Everything that the file item provider must know about one protocol: its item types, and how entries, keys and paths
// turn into each other. It does not change, so all requests share it, on any threads. It must be owned by a shared
// pointer, as its iterators keep it alive. Failures are thrown.
class ResolveStrategy : public Common::NonCopyable, public std::enable_shared_from_this<ResolveStrategy> {
 public:
  virtual void EnumerateItemTypes(Zat::ItemTypeConsumer& consumer) const = 0;

  // Gives the local id of each child of `parent`. What the children share is worked out once, for a listing of many.
  using LocalIds = std::function<Common::String(const Entry& child)>;
  virtual LocalIds GetChildLocalIds(const Zat::ItemKey& parent) const = 0;
  virtual std::string GetItemType(const Entry& entry) const = 0;
  virtual Common::String GetPath(const Zat::ItemKey& key) const = 0;

  // Throws Errors::ParentTypeNotSupported unless items of this type can be listed.
  virtual void EnsureParentTypeSupported(std::string_view type) const = 0;

  // The keys under which the top of the tree is listed.
  virtual std::vector<Zat::ItemKey> GetRootKeys() const = 0;
  virtual Zat::ItemKey GetParentItemKey(const std::shared_ptr<Entry>& entry) const = 0;

  // Adds what does not come from the entry. The iterators pass an empty `relatedKey`.
  virtual void AddItemAttributes(const Zat::ItemKey& key, const Zat::ItemKey& relatedKey,
                                 Por::Construction::Unit& attributes,
                                 Por::Construction::UnitFactory& factory) const = 0;

  virtual std::unique_ptr<EntryEnumerator> CreateChildrenEnumerator(const Common::String& path,
                                                                    const Entry& entry) const = 0;

  virtual std::shared_ptr<VfsBrowser> GetVfsBrowser(const FileManagement::Addon::VfsRegistryHelper& registry,
                                                    const Common::String& localId,
                                                    const Common::Credentials& credentials) const = 0;

  // A protocol whose local ids are not paths turns `localId` into one before it leaves the rest to its base.
  virtual std::unique_ptr<Qel::ItemIterator> CreateResolveIterator(std::shared_ptr<VfsBrowser> browser,
                                                                   Por::Construction::UnitFactory& factory,
                                                                   const Common::String& localId,
                                                                   const Zat::ItemKey& key,
                                                                   const Zat::RequestOptions& options) const = 0;
  virtual std::unique_ptr<Qel::ItemIterator> CreateChildrenIterator(std::shared_ptr<VfsBrowser> browser,
                                                                    Por::Construction::UnitFactory& factory,
                                                                    const Zat::ItemKey& parent,
                                                                    const Common::String& path) const = 0;

  // Whether a key of this type resolves to an item of the entry's own type.
  virtual bool TakesTypeFromEntry(std::string_view type) const = 0;

 protected:
  // The finer points that the operations above are built from.
  virtual bool IsSupportedParentType(std::string_view type) const = 0;
  virtual void AddProtocolAttributes(const Zat::ItemKey& key, const Zat::ItemKey& relatedKey,
                                     Por::Construction::Unit& attributes,
                                     Por::Construction::UnitFactory& factory) const = 0;
  virtual Zat::ItemKey GetDefaultRootKey() const = 0;
  virtual Common::String GetRootPath(const Zat::ItemKey& key) const = 0;
  virtual Common::String PathFromLocalId(const Common::String& localId) const = 0;
};

class ResolveStrategyFactory : public Common::NonCopyable {
 public:
  virtual std::shared_ptr<ResolveStrategy> Create(const std::vector<Zat::ItemKey>& rootKeys,
                                                  const std::shared_ptr<const Qel::ItemAttributeBuilder>& builder,
                                                  const Runtime::ServiceHolder& services) const = 0;
};

}  // namespace QelFileItemProvider
