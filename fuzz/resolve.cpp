#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "file_provider/error_item.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "host/components/standard_components.h"
#include "items/errors.h"
#include "por/access/properties.h"
#include "por/model/typed_value.h"
#include "smb/smb_item_provider_addon.h"
#include "smb/smb_item_types.h"
#include "smb/smb_resolve_strategy.h"
#include "tests/support/items.h"
#include "tests/support/scripted_driver.h"
#include "tests/support/units.h"

namespace {

using FileManagement::Addon::EntryKind;

// The types that a key may claim, and one that no provider knows.
constexpr std::array<std::string_view, 8> ItemTypes = {
    QelFileItemProvider::SmbItemTypeNames::Workgroup,
    QelFileItemProvider::SmbItemTypeNames::Host,
    QelFileItemProvider::SmbItemTypeNames::Share,
    QelFileItemProvider::SmbItemTypeNames::Dir,
    QelFileItemProvider::SmbItemTypeNames::File,
    QelFileItemProvider::SmbItemTypeNames::HumanPath,
    QelFileItemProvider::ErrorItemType,
    "ozm::smb::",
};

// The SMB provider over a driver that knows one share with a folder and a file in it.
struct Provider {
  Provider() {
    // Keys that do not parse fail checks on purpose; a check that fails is reported, and that is slow.
    setenv("VENDREL_SAFE_ASSERT", "off", /*overwrite=*/0);
    components.drivers.Add(driver);
    auto& share = driver->Add(u"smb://h/s", EntryKind::Share);
    share.parent = std::make_shared<Testing::ScriptedEntry>(u"smb://h", EntryKind::Host);
    share.children.push_back(driver->entries[u"smb://h/s/d"] =
                                 std::make_shared<Testing::ScriptedEntry>(u"smb://h/s/d", EntryKind::Directory));
    driver->Add(u"smb://h/s/d/f");
    driver->Add(u"vvfs:/smb?smb:/W", EntryKind::Workgroup);
    QUARRIN_FUZZ_CHECK(addon.GetProvider(components.provider, provider) == Common::Success);
  }

  const std::shared_ptr<Testing::ScriptedDriver> driver = std::make_shared<Testing::ScriptedDriver>();
  Host::StandardComponents components;
  QelFileItemProvider::SmbFileItemProviderAddon addon{
      "Smb", 1, QelFileItemProvider::MakeSmbResolveStrategyFactory(),
      std::make_shared<QelFileItemProvider::CommonItemAttributeBuilderFactory>()};
  Vorel::Zat::ItemProvider* provider = nullptr;
};

// Whether a link of the chain is a standard exception that the provider caught: a fault in the provider's own code,
// which no key should reach.
bool HoldsException(const Common::Error& error) {
  for (Common::Error link = error; link.GetDetails() != nullptr; link = link.GetCause()) {
    if (link.GetCode() == Vorel::Errors::ProviderFailed) {
      return true;
    }
  }
  return false;
}

void CheckAnswer(const Host::Answer& answer) {
  QUARRIN_FUZZ_CHECK(!HoldsException(answer.result));
  for (const auto& item : answer.items) {
    // A key may claim the type of an error item, which the item then has without being one.
    const auto attributes = item->GetAttributes();
    const Por::View::Property* const info = Por::Util::FindProperty(*attributes, QelFileItemProvider::ErrorItemInfo);
    QUARRIN_FUZZ_CHECK(info == nullptr || !HoldsException(Por::Util::GetUnitValue<Common::Error>(info->GetValue())));
  }
}

}  // namespace

// The first byte picks the key's type and the request; the rest is its local id, as UTF-8.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  // Never destroyed: the host's service may still run at exit.
  static Provider* const smb = new Provider;
  static const Vorel::Zat::RequestOptions withoutCredentials =
      Testing::MakeUnit("{ParentResolvingWithoutCredentialsPropertyTitle: false}");

  const Vorel::Zat::ItemKey key{Fuzzing::Utf8Text(data + 1, size - 1),
                                std::string(ItemTypes[data[0] % ItemTypes.size()])};
  const Vorel::Zat::RequestOptions options = (data[0] & 0x08) != 0 ? withoutCredentials : nullptr;
  if ((data[0] & 0x10) != 0) {
    CheckAnswer(Testing::List(*smb->provider, key, options));
  } else {
    // A key that the provider cannot read fails the request, or gives an error item in place of the item.
    const Host::Answer answer = Testing::Resolve(*smb->provider, key, options);
    QUARRIN_FUZZ_CHECK(answer.result.IsFailure() || answer.items.size() == 1);
    CheckAnswer(answer);
  }
  smb->driver->logons.clear();
  return 0;
}
