#include "smb/smb_resolve_strategy.h"

#include <utility>

#include "common/diagnostics/safe_assert.h"
#include "common/error/make_error.h"
#include "common/uri/uri.h"
#include "file_provider/item_iterators.h"
#include "file_provider/resolve_strategy_base.h"
#include "items/errors.h"
#include "por/access/const_data_accessor.h"
#include "por/model/basic_operations.h"
#include "smb/dml_instance_attributes.h"
#include "smb/resolve_without_credentials.h"
#include "smb/smb_item_key.h"
#include "smb/smb_item_types.h"

namespace QelFileItemProvider {
namespace {

namespace Names = SmbItemTypeNames;

std::string_view SmbItemTypeOfKind(EntryKind kind) {
  switch (kind) {
    case EntryKind::File:
      return Names::File;
    case EntryKind::Directory:
    case EntryKind::SpecialDirectory:
      return Names::Dir;
    case EntryKind::Workgroup:
      return Names::Workgroup;
    case EntryKind::Host:
      return Names::Host;
    case EntryKind::Share:
      return Names::Share;
    case EntryKind::Network:
      return Names::Network;
    default:
      QUARRIN_ASSERT(!"Unsupported type of the browsable item");
      return Names::File;
  }
}

// The name of the workgroup entry at or above `entry`; empty when there is none.
Common::String SmbFindWorkgroupPath(std::shared_ptr<Entry> entry) {
  for (; entry != nullptr; entry = Ask(*entry, &Entry::GetParent)) {
    if (Ask(*entry, &Entry::GetKind) == EntryKind::Workgroup) {
      return Ask(*entry, &Entry::GetName);
    }
  }
  return {};
}

// Asks no driver: the entry is a placeholder, and the parent is worked out from the path and the key's workgroup.
class ResolveSmbChildIteratorWithoutCredentials final : public ResolveChildIterator {
 public:
  ResolveSmbChildIteratorWithoutCredentials(std::shared_ptr<VfsBrowser> browser,
                                            Por::Construction::UnitFactory& factory,
                                            std::shared_ptr<const ResolveStrategy> strategy, Common::String path,
                                            Zat::ItemKey key, Common::String workgroup)
      : ResolveChildIterator(std::move(browser), factory, std::move(strategy), std::move(path), std::move(key)),
        workgroup_(std::move(workgroup)) {}

 private:
  Zat::ItemKey ParentKeyOf(const std::shared_ptr<Entry>& /*entry*/) const override { return ResolveParent(); }
  std::shared_ptr<Entry> OpenEntry(const Common::String& path) const override { return MakePlaceholderEntry(path); }

  Zat::ItemKey ResolveParent() const {
    if (workgroup_.empty()) {
      return {};
    }
    if (SmbWorkgroupName(GetPath()) == workgroup_) {
      return MakeVirtualRootKey();
    }
    const Levels levels = SplitIntoLevels(Common::Uri(GetPath()).GetQuery());
    if (levels.empty()) {
      QUARRIN_ASSERT(!"Failed to tokenize URI Query!");
      throw Common::MakeError(Vorel::Errors::ParentNotResolved, Common::MessageKey::ParentNotResolved, QUARRIN_HERE);
    }
    return MakeParentKey(GetPath(), levels, workgroup_);
  }

  const Common::String workgroup_;
};

class SmbResolveStrategy final : public ResolveStrategyBase {
 public:
  SmbResolveStrategy(std::vector<Zat::ItemKey> rootKeys, std::shared_ptr<const Qel::ItemAttributeBuilder> builder,
                     const Runtime::ServiceHolder& services)
      : ResolveStrategyBase(std::move(rootKeys), Common::String(SmbRootPath), std::move(builder)),
        itemTypes_(MakeSmbItemTypes(Por::RequireUnitFactory(services.GetUnitFactory()))),
        dataStore_(Dml::MakeSynchronousDataStore(services)) {}

  void EnumerateItemTypes(Zat::ItemTypeConsumer& consumer) const override {
    for (const auto& type : itemTypes_) {
      consumer.Consume(type);
    }
  }

  LocalIds GetChildLocalIds(const Zat::ItemKey& parent) const override {
    // Only a workgroup's own path names it. Everything below has it from its parent's key.
    if (IsRootKey(parent)) {
      return [](const Entry& child) {
        const Common::String path = Ask(child, &Entry::GetName);
        return MakeSmbKeyId(path, SmbWorkgroupName(path));
      };
    }
    return [workgroup = GetSmbChildWorkgroup(parent.localId)](const Entry& child) {
      return MakeSmbKeyId(Ask(child, &Entry::GetName), workgroup);
    };
  }

  std::string GetItemType(const Entry& entry) const override {
    return std::string(SmbItemTypeOfKind(Ask(entry, &Entry::GetKind)));
  }

  Zat::ItemKey GetParentItemKey(const std::shared_ptr<Entry>& entry) const override {
    const std::shared_ptr<Entry> parent = Ask(*entry, &Entry::GetParent);
    if (parent == nullptr) {
      return GetDefaultRootKey();
    }
    const Common::String path = Ask(*parent, &Entry::GetName);
    const Common::String workgroupPath = SmbFindWorkgroupPath(parent);
    const Common::String workgroup = workgroupPath.empty() ? u"" : SmbWorkgroupName(workgroupPath);
    // Outside a workgroup the name is the id wherever it reads back as itself, which makes the key of the network that
    // of the virtual root.
    return {workgroup.empty() ? MakeSmbKeyIdOutsideWorkgroup(path) : MakeSmbKeyId(path, workgroup),
            GetItemType(*parent)};
  }

  std::unique_ptr<Qel::ItemIterator> CreateResolveIterator(std::shared_ptr<VfsBrowser> browser,
                                                           Por::Construction::UnitFactory& factory,
                                                           const Common::String& localId, const Zat::ItemKey& key,
                                                           const Zat::RequestOptions& options) const override {
    const Common::String path = PathFromLocalId(localId);
    if (Por::ConstDataAccessor(options.get())[ResolveWithoutCredentialsOption].IsValid()) {
      return std::make_unique<ResolveSmbChildIteratorWithoutCredentials>(
          std::move(browser), factory, shared_from_this(), path, key, GetSmbKeyWorkgroup(localId));
    }
    return ResolveStrategyBase::CreateResolveIterator(std::move(browser), factory, path, key, options);
  }

  bool TakesTypeFromEntry(std::string_view type) const override { return type == Names::HumanPath; }

 private:
  bool IsSupportedParentType(std::string_view type) const override {
    return type == Names::Workgroup || type == Names::Host || type == Names::Share || type == Names::Dir;
  }

  void AddProtocolAttributes(const Zat::ItemKey& key, const Zat::ItemKey& /*relatedKey*/,
                             Por::Construction::Unit& attributes,
                             Por::Construction::UnitFactory& /*factory*/) const override {
    if (key.itemType == Names::Share) {
      AddShareInstanceAttributes(dataStore_, PathFromLocalId(key.localId), attributes);
    }
  }

  Common::String PathFromLocalId(const Common::String& localId) const override { return GetSmbKeyPath(localId); }

  const std::vector<std::shared_ptr<const Zat::ItemType>> itemTypes_;
  const Dml::SynchronousDataStore dataStore_;
};

class SmbResolveStrategyFactory final : public ResolveStrategyFactory {
 public:
  std::shared_ptr<ResolveStrategy> Create(const std::vector<Zat::ItemKey>& rootKeys,
                                          const std::shared_ptr<const Qel::ItemAttributeBuilder>& builder,
                                          const Runtime::ServiceHolder& services) const override {
    std::vector<Zat::ItemKey> allRootKeys = rootKeys;
    allRootKeys.push_back(MakeVirtualRootKey());
    return std::make_shared<SmbResolveStrategy>(std::move(allRootKeys), builder, services);
  }
};

}  // namespace

std::unique_ptr<ResolveStrategyFactory> MakeSmbResolveStrategyFactory() {
  return std::make_unique<SmbResolveStrategyFactory>();
}

}  // namespace QelFileItemProvider
