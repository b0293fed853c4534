#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "host/cli/interruption.h"
#include "host/cli/network_file.h"
#include "host/cli/place.h"
#include "host/components/loaded_module.h"
#include "host/components/standard_components.h"
#include "items/item_provider.h"
#include "records/logon.h"

namespace Host {

using ItemPtr = std::unique_ptr<Vorel::Zat::Item>;
using TakeItem = std::function<void(ItemPtr)>;

// Plays the backup agent: loads the module, offers it the components and a network, and puts questions to its add-ons.
// Items and errors that come from it must be gone before it is. Every operation throws Errors::Interrupted after
// Ctrl-C.
class Agent {
 public:
  // Without a logon it is a guest. Throws as LoadedModule does.
  Agent(const std::filesystem::path& moduleFile, int traceLevel, Network network,
        std::optional<AccessManagement::Logon> logon);

  const std::vector<std::unique_ptr<Core::Addon>>& GetAddons() const { return module_.GetAddons(); }

  // Never null and never an error item: throws the failure.
  ItemPtr Resolve(const Place& place);
  ItemPtr ResolveWithoutCredentials(const Place& place);

  // These hand each child to `take` as it comes, on another thread, and block until the end. They return the failure,
  // be it the request's or that of an error item.
  Common::Error List(const Vorel::Zat::ItemKey& parent, const TakeItem& take);
  Common::Error ListByPages(const Vorel::Zat::ItemKey& parent, const TakeItem& take);

  // Success when the item may go into a plan.
  Common::Error AskToProtect(const Vorel::Zat::Item& item);

  // To be called once the results are written. Returns Errors::Interrupted for a Ctrl-C that came after the last
  // operation; a later one comes too late to cancel anything.
  [[nodiscard]] Common::Error Finish() { return interruption_.Close(); }

 private:
  ItemPtr Resolve(const Place& place, const Vorel::Zat::RequestOptions& options);
  Vorel::Zat::ItemProvider& GetSmbProvider() const;
  Por::UnitPtr MakeOptions() const;

  Interruption interruption_;  // First, as it must precede every thread.
  const std::optional<AccessManagement::Logon> logon_;
  StandardComponents components_;
  LoadedModule module_;
};

}  // namespace Host
