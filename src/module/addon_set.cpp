#include "module/addon_set.h"

#include <utility>

#include "common/text/localized_text.h"
#include "items/virtual_root_addon.h"
#include "protection/addon.h"
#include "protection/customizable_protector.h"
#include "protection/prohibiting_protector.h"
#include "smb/smb_item_key.h"
#include "smb/smb_item_provider_addon.h"
#include "smb/smb_item_types.h"
#include "smb/smb_resolve_strategy.h"

namespace Core {
namespace {

namespace Files = QelFileItemProvider;
namespace Types = QelFileItemProvider::SmbItemTypeNames;
using Common::MakeGuid;

struct ProtectorIdentity {
  const char* name;
  Common::Guid id;
  std::string_view itemType;
};

constexpr ProtectorIdentity Network = {"NetworkFolderProtector", MakeGuid("428CF30C-3472-432C-885E-056A267823FD"),
                                       Types::Network};
constexpr ProtectorIdentity Workgroup = {"WorkgroupProtector", MakeGuid("2084B67E-E632-49D7-B64E-05760D917C6B"),
                                         Types::Workgroup};
constexpr ProtectorIdentity Share = {"SmbShareProtector", MakeGuid("BDF9F96A-9B88-40d8-A652-B3E886C0858A"),
                                     Types::Share};
constexpr ProtectorIdentity Dir = {"SmbDirProtector", MakeGuid("07F0F275-88C8-45b6-BC2D-5B395C8F9864"), Types::Dir};
constexpr ProtectorIdentity File = {"SmbFileProtector", MakeGuid("34A99546-F1FF-459a-8BA4-1050D2929D3E"), Types::File};

std::unique_ptr<Addon> MakeProhibiting(const ProtectorIdentity& protector) {
  return Vorel::Qel::CreateProhibitingProtectionAddon(protector.id, protector.itemType, protector.name);
}

std::unique_ptr<Addon> MakeDelegating(const ProtectorIdentity& protector) {
  return Vorel::Qel::MakeProtectionAddon(protector.id, protector.itemType, protector.name,
                                         std::make_unique<Vorel::Qel::DelegatingProtectorFactory>());
}

void HandOver(AddonRegistrar& registrar, std::unique_ptr<Addon> addon) {
  registrar.Add(addon);
}

}  // namespace

void RegisterAddons(const Module& /*module*/, AddonRegistrar& registrar) {
  HandOver(registrar, QelVirtualRootProvider::CreateVirtualRootAddon({
                          .name = "SmbVirtualRootAddon",
                          .key = Files::MakeVirtualRootKey(),
                          .displayName = Common::Format(Common::MessageKey::NetworkDisplayName),
                      }));

  auto provider = std::make_unique<Files::SmbFileItemProviderAddon>(
      "SmbFileItemProvider", 1, Files::MakeSmbResolveStrategyFactory(),
      std::make_shared<Files::CommonItemAttributeBuilderFactory>());
  auto share = MakeDelegating(Share);
  auto dir = MakeDelegating(Dir);
  auto file = MakeDelegating(File);

  HandOver(registrar, MakeProhibiting(Network));
  HandOver(registrar, MakeProhibiting(Workgroup));
  HandOver(registrar, std::move(provider));
  HandOver(registrar, std::move(file));
  HandOver(registrar, std::move(dir));
  HandOver(registrar, std::move(share));
}

}  // namespace Core
