/*
 * Drives a module's providers and protectors for a command line host. The constructor registers a
 * network driver and one record per share instance; after that, each request goes through
 * interruption_.Run, which hands it a collector and a handler and returns an Answer. Resolving
 * takes its item from that Answer, while listings pass a consumer of their own that streams items
 * to the caller. An error item becomes an ordinary failure, thrown when resolving and returned
 * when listing.
 */
#include "host/cli/agent.h"

#include <utility>

#include "async/immediate_action.h"
#include "common/text/format.h"
#include "file_provider/error_item.h"
#include "file_provider/paged_item_iterator.h"
#include "host/cli/errors.h"
#include "host/drivers/errors.h"
#include "por/access/properties.h"
#include "por/access/traits.h"
#include "por/model/basic_operations.h"
#include "por/model/typed_value.h"
#include "protection/protector.h"
#include "records/instance.h"
#include "records/serialization/credentials.h"
#include "smb/resolve_without_credentials.h"

namespace Host {
namespace {

namespace Zat = Vorel::Zat;
using Por::Util::AddProperty;

// The agent's own selection, which has no objections.
class AcceptingSelection final : public Vorel::Qel::Selection {
 public:
  std::shared_ptr<Async::Job> Include(const Zat::ItemKey& /*key*/,
                                      const std::shared_ptr<const Por::View::Unit>& /*item*/,
                                      Async::ActionHandler& handler) override {
    return Async::CompleteWithSuccess(handler);
  }

  std::shared_ptr<Async::Job> Exclude(const Zat::ItemKey& /*key*/, Async::ActionHandler& handler) override {
    return Async::CompleteWithSuccess(handler);
  }

  std::shared_ptr<Async::Job> Commit(Async::ActionHandler& handler) override {
    return Async::CompleteWithSuccess(handler);
  }
};

Por::UnitPtr MakeInstanceRecord(const ShareInstance& instance) {
  using InstanceManagement::Plain::Instance;
  constexpr std::uint32_t ShareType = 18;

  auto& factory = Por::RequireViewUnitFactory();
  Por::UnitPtr record = factory.CreateComposite();
  Por::Util::AddTrait(*record, "Is", factory.CreateString(Common::String(Instance::AlsoIs)), factory);
  AddProperty(*record, Instance::TypeKey(), factory.CreateDWord(ShareType), factory);
  AddProperty(*record, Instance::FullPathKey(), factory.CreateString(MakeEntryName(instance.location, true)), factory);
  AddProperty(*record, "ID", factory.CreateGuid(instance.id), factory);
  AddProperty(*record, "HostID", factory.CreateGuid(instance.hostId), factory);
  return record;
}

// What an error item stands for; success for any other item.
Common::Error GetErrorOf(const Zat::Item& item) {
  if (item.GetKey().itemType != QelFileItemProvider::ErrorItemType) {
    return Common::Success;
  }
  const auto attributes = item.GetAttributes();
  return Por::Util::GetUnitValue<Common::Error>(
      Por::Util::GetProperty(*attributes, QelFileItemProvider::ErrorItemInfo).GetValue());
}

// Passes items on, but keeps the failure of an error item.
class ChildConsumer final : public Zat::ItemConsumer {
 public:
  explicit ChildConsumer(const TakeItem& take) : take_(take) {}

  bool Consume(ItemPtr& item) override {
    // Each call overwrites failure_, so it tells of the last item consumed. An error item is
    // neither counted nor passed to take_, and is the one case that returns true.
    failure_ = GetErrorOf(*item);
    if (failure_.IsSuccess()) {
      ++count_;
      take_(std::move(item));
    }
    return failure_.IsFailure();
  }

  std::size_t GetCount() const { return count_; }
  // An error item's failure comes before the request's own result, because a request can succeed
  // and still deliver one.
  Common::Error GetOutcome(const Answer& answer) const { return failure_.IsFailure() ? failure_ : answer.result; }

 private:
  // A reference, so the callable must outlive the consumer.
  const TakeItem& take_;
  std::size_t count_ = 0;
  Common::Error failure_;
};

// The checks go from the request to the item: a failed request throws its own error rather than
// NotFound, and front() is reached only when there is an item. Items after the first are dropped.
ItemPtr TakeOnlyItem(Answer answer) {
  Common::ThrowIfFailed(answer.result);
  if (answer.items.empty()) {
    throw Common::Error(Errors::NotFound, u"The module has no such item.", QUARRIN_HERE);
  }
  Common::ThrowIfFailed(GetErrorOf(*answer.items.front()));
  return std::move(answer.items.front());
}

}  // namespace

// Members are initialized in the order of their declaration, and module_ takes
// components_.provider, so components_ must be declared before module_.
Agent::Agent(const std::filesystem::path& moduleFile, int traceLevel, Network network,
             std::optional<AccessManagement::Logon> logon)
    // A bare file name would be looked for among the system's libraries.
    : logon_(std::move(logon)), module_(std::filesystem::absolute(moduleFile), components_.provider, traceLevel) {
  components_.drivers.Add(MakeNetworkDriver(std::move(network.workgroups)));
  for (const ShareInstance& instance : network.instances) {
    components_.postOffice.Add(*MakeInstanceRecord(instance));
  }
}

// Resolves with the agent's logon, then compares workgroups: a host wanted in A whose key says B
// throws NotFound.
ItemPtr Agent::Resolve(const Place& place) {
  ItemPtr item = Resolve(place, MakeOptions());
  // A driver finds a host by its name alone.
  if (const Location& wanted = place.location; GetLocation(item->GetKey()).workgroup != wanted.workgroup) {
    throw Common::Error(Errors::NotFound,
                        Common::Format(u"There is no such host in the workgroup '{0}'.", wanted.workgroup),
                        QUARRIN_HERE);
  }
  return item;
}

// Goes straight to the overload with options, so neither the logon nor the workgroup comparison
// applies.
ItemPtr Agent::ResolveWithoutCredentials(const Place& place) {
  auto& factory = Por::RequireViewUnitFactory();
  Por::UnitPtr options = factory.CreateComposite();
  AddProperty(*options, QelFileItemProvider::ResolveWithoutCredentialsOption, factory.CreateBoolean(true), factory);
  return Resolve(place, std::move(options));
}

Common::Error Agent::List(const Zat::ItemKey& parent, const TakeItem& take) {
  ChildConsumer children(take);
  // The argument is evaluated first, so GetOutcome sees failure_ as the finished request left it.
  return children.GetOutcome(interruption_.Run([&](auto& /*collector*/, auto& handler) {
    return GetSmbProvider().GetChildren(parent, MakeOptions(), children, handler);
  }));
}

Common::Error Agent::ListByPages(const Zat::ItemKey& parent, const TakeItem& take) {
  std::unique_ptr<Zat::ItemUpdateSubscription> subscription;
  while (true) {
    // A new consumer for each page starts its count at zero. With exactly 2 * ItemsPerPage
    // children both pages are full, so a third request follows, and its zero items end the loop.
    ChildConsumer page(take);
    Common::Error outcome = page.GetOutcome(interruption_.Run([&](auto& /*collector*/, auto& handler) {
      // The first request must fill subscription; if it stayed null after a full page, the listing
      // would start over.
      return subscription == nullptr ? GetSmbProvider().GetChildren(parent, MakeOptions(), page, subscription, handler)
                                     : subscription->RequestNext(page, handler);
    }));
    // Only a short page shows the end; a request after that would wait for ever.
    if (outcome.IsFailure() || page.GetCount() < QelFileItemProvider::ItemsPerPage) {
      return outcome;
    }
  }
}

Common::Error Agent::AskToProtect(const Zat::Item& item) {
  const Zat::ItemKey key = item.GetKey();
  const Vorel::Qel::Protector* const protector = module_.FindProtector(key.itemType);
  if (protector == nullptr) {
    return {Errors::NoProtector, Common::Format(u"No add-on protects items of the type '{0}'.", key.itemType),
            QUARRIN_HERE};
  }
  // Declared before the selection that is created with it, so that it is destroyed after it.
  AcceptingSelection plan;
  const auto selection = protector->CreateSelection(plan);
  const auto include = [&](auto& /*collector*/, auto& handler) {
    return selection->Include(key, item.GetAttributes(), handler);
  };
  return interruption_.Run(include).result;
}

ItemPtr Agent::Resolve(const Place& place, const Zat::RequestOptions& options) {
  return TakeOnlyItem(interruption_.Run([&](auto& consumer, auto& handler) {
    // An empty location means the virtual root, which is not resolved by a key of its own: it is
    // the first child that another provider lists under the root key.
    if (place.location == Location()) {
      return module_.GetProvider("SmbVirtualRootAddon")
          .GetChildren(components_.rootKey.GetRootKey(), options, consumer, handler);
    }
    return GetSmbProvider().Resolve(MakeHumanPathKey(place), options, consumer, handler);
  }));
}

Zat::ItemProvider& Agent::GetSmbProvider() const {
  return module_.GetProvider("SmbFileItemProvider");
}

// Without a logon this is an empty composite, not null. Each call builds a new unit, so requests
// share no options.
Por::UnitPtr Agent::MakeOptions() const {
  auto& factory = Por::RequireViewUnitFactory();
  Por::UnitPtr options = factory.CreateComposite();
  if (logon_) {
    AddProperty(*options, "AccessToken", Por::Serialization::SerializeToUnit(*logon_, &factory), factory);
  }
  return options;
}

}  // namespace Host
