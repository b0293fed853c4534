#include "file_provider/resolve_strategy_base.h"

#include <algorithm>
#include <utility>

#include "common/error/make_error.h"
#include "file_provider/item_iterators.h"
#include "file_provider/vfs_registry_helper.h"
#include "items/errors.h"

namespace QelFileItemProvider {

ResolveStrategyBase::ResolveStrategyBase(std::vector<Zat::ItemKey> rootKeys, Common::String rootPath,
                                         std::shared_ptr<const Qel::ItemAttributeBuilder> attributeBuilder)
    : rootKeys_(std::move(rootKeys)), rootPath_(std::move(rootPath)), attributeBuilder_(std::move(attributeBuilder)) {}

Common::String ResolveStrategyBase::GetPath(const Zat::ItemKey& key) const {
  return IsRootType(key.itemType) ? GetRootPath(key) : PathFromLocalId(key.localId);
}

void ResolveStrategyBase::EnsureParentTypeSupported(std::string_view type) const {
  if (!IsRootType(type) && !IsSupportedParentType(type)) {
    throw Common::MakeError(Vorel::Errors::ParentTypeNotSupported, Common::MessageKey::ParentTypeNotSupported,
                            QUARRIN_HERE);
  }
}

void ResolveStrategyBase::AddItemAttributes(const Zat::ItemKey& key, const Zat::ItemKey& relatedKey,
                                            Por::Construction::Unit& attributes,
                                            Por::Construction::UnitFactory& factory) const {
  attributeBuilder_->AddAttributes(attributes);
  AddProtocolAttributes(key, relatedKey, attributes, factory);
}

std::unique_ptr<EntryEnumerator> ResolveStrategyBase::CreateChildrenEnumerator(const Common::String& /*path*/,
                                                                               const Entry& entry) const {
  return Ask(entry, &Entry::GetChildren);
}

std::shared_ptr<VfsBrowser> ResolveStrategyBase::GetVfsBrowser(const FileManagement::Addon::VfsRegistryHelper& registry,
                                                               const Common::String& localId,
                                                               const Common::Credentials& credentials) const {
  return registry.GetVfsBrowser(PathFromLocalId(localId), credentials);
}

std::unique_ptr<Qel::ItemIterator> ResolveStrategyBase::CreateResolveIterator(
    std::shared_ptr<VfsBrowser> browser, Por::Construction::UnitFactory& factory, const Common::String& path,
    const Zat::ItemKey& key, const Zat::RequestOptions& /*options*/) const {
  return std::make_unique<ResolveChildIterator>(std::move(browser), factory, shared_from_this(), path, key);
}

std::unique_ptr<Qel::ItemIterator> ResolveStrategyBase::CreateChildrenIterator(std::shared_ptr<VfsBrowser> browser,
                                                                               Por::Construction::UnitFactory& factory,
                                                                               const Zat::ItemKey& parent,
                                                                               const Common::String& path) const {
  return std::make_unique<ChildrenIterator>(std::move(browser), factory, shared_from_this(), parent, path);
}

bool ResolveStrategyBase::IsRootKey(const Zat::ItemKey& key) const {
  return std::find(rootKeys_.begin(), rootKeys_.end(), key) != rootKeys_.end();
}

bool ResolveStrategyBase::IsRootType(std::string_view type) const {
  return std::any_of(rootKeys_.begin(), rootKeys_.end(),
                     [&](const Zat::ItemKey& root) { return root.itemType == type; });
}

}  // namespace QelFileItemProvider
