#include "protection/prohibiting_protector.h"

#include <utility>

#include "async/immediate_action.h"
#include "common/error/make_error.h"
#include "protection/addon.h"
#include "protection/customizable_protector.h"
#include "protection/errors.h"

namespace Vorel::Qel {
namespace {

class ProhibitingSelection final : public DelegatingSelection {
 public:
  using DelegatingSelection::DelegatingSelection;

  std::shared_ptr<Async::Job> Include(const Zat::ItemKey& key, const std::shared_ptr<const Por::View::Unit>& /*item*/,
                                      Async::ActionHandler& handler) override {
    return Async::CompleteImmediately(
        handler, Common::MakeError(Errors::ItemCannotBeProtected, Common::MessageKey::ItemCannotBeProtected,
                                   QUARRIN_HERE, key.localId));
  }
};

using ProhibitingSelectionFactory = SelectionFactoryOf<ProhibitingSelection>;
using ProhibitingProtectorFactory = CustomizableProtectorFactory<ProhibitingSelectionFactory>;

}  // namespace

std::unique_ptr<Core::Addon> CreateProhibitingProtectionAddon(const Common::Guid& id, std::string_view itemType,
                                                              std::string name) {
  return MakeProtectionAddon(id, itemType, std::move(name), std::make_unique<ProhibitingProtectorFactory>());
}

}  // namespace Vorel::Qel
