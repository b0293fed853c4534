#pragma once

#include "file_provider/resolve_strategy.h"

namespace QelFileItemProvider {

// What all protocols have in common. Unless a protocol says otherwise, a local id is a path, and every key of a root
// key's type stands for the root path.
class ResolveStrategyBase : public ResolveStrategy {
 public:
  Common::String GetPath(const Zat::ItemKey& key) const override;
  void EnsureParentTypeSupported(std::string_view type) const override;
  std::vector<Zat::ItemKey> GetRootKeys() const override { return rootKeys_; }
  void AddItemAttributes(const Zat::ItemKey& key, const Zat::ItemKey& relatedKey, Por::Construction::Unit& attributes,
                         Por::Construction::UnitFactory& factory) const override;
  std::unique_ptr<EntryEnumerator> CreateChildrenEnumerator(const Common::String& path,
                                                            const Entry& entry) const override;
  std::shared_ptr<VfsBrowser> GetVfsBrowser(const FileManagement::Addon::VfsRegistryHelper& registry,
                                            const Common::String& localId,
                                            const Common::Credentials& credentials) const override;
  std::unique_ptr<Qel::ItemIterator> CreateResolveIterator(std::shared_ptr<VfsBrowser> browser,
                                                           Por::Construction::UnitFactory& factory,
                                                           const Common::String& path, const Zat::ItemKey& key,
                                                           const Zat::RequestOptions& options) const override;
  std::unique_ptr<Qel::ItemIterator> CreateChildrenIterator(std::shared_ptr<VfsBrowser> browser,
                                                            Por::Construction::UnitFactory& factory,
                                                            const Zat::ItemKey& parent,
                                                            const Common::String& path) const override;
  bool TakesTypeFromEntry(std::string_view /*type*/) const override { return false; }

 protected:
  // There must be at least one root key.
  ResolveStrategyBase(std::vector<Zat::ItemKey> rootKeys, Common::String rootPath,
                      std::shared_ptr<const Qel::ItemAttributeBuilder> attributeBuilder);

  void AddProtocolAttributes(const Zat::ItemKey& /*key*/, const Zat::ItemKey& /*relatedKey*/,
                             Por::Construction::Unit& /*attributes*/,
                             Por::Construction::UnitFactory& /*factory*/) const override {}
  Zat::ItemKey GetDefaultRootKey() const override { return GetRootKeys().at(0); }
  Common::String GetRootPath(const Zat::ItemKey& /*key*/) const override { return rootPath_; }
  Common::String PathFromLocalId(const Common::String& localId) const override { return localId; }

  bool IsRootKey(const Zat::ItemKey& key) const;

 private:
  bool IsRootType(std::string_view type) const;

  const std::vector<Zat::ItemKey> rootKeys_;
  const Common::String rootPath_;
  const std::shared_ptr<const Qel::ItemAttributeBuilder> attributeBuilder_;
};

}  // namespace QelFileItemProvider
