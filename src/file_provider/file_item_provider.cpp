#include "file_provider/file_item_provider.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/error/make_error.h"
#include "file_provider/item_limit.h"
#include "file_provider/paged_item_subscription.h"
#include "items/errors.h"
#include "items/guarded_request.h"
#include "items/item_providing_work.h"
#include "records/credentials.h"

namespace QelFileItemProvider {

FileItemProvider::FileItemProvider(Async::Service& service, Por::Construction::UnitFactory& factory,
                                   std::shared_ptr<const ResolveStrategy> strategy)
    : service_(service), factory_(factory), strategy_(std::move(strategy)) {}

std::shared_ptr<Async::Job> FileItemProvider::EnumerateItemTypes(Zat::ItemTypeConsumer& consumer,
                                                                 Async::ActionHandler& handler) {
  return Zat::RunGuarded(QUARRIN_HERE, handler, [&] { strategy_->EnumerateItemTypes(consumer); });
}

std::shared_ptr<Async::Job> FileItemProvider::Resolve(const Zat::ItemKey& key, const Zat::RequestOptions& options,
                                                      Zat::ItemConsumer& consumer, Async::ActionHandler& handler) {
  return Zat::StartGuarded(QUARRIN_HERE, handler, [&] {
    auto browser = strategy_->GetVfsBrowser(registry_, key.localId, GetCredentials(key.localId, options));
    auto iterator = strategy_->CreateResolveIterator(std::move(browser), factory_, key.localId, key, options);
    return Async::ExecuteQuantumWork(service_, std::make_unique<Qel::ItemsProvidingWork>(std::move(iterator), consumer),
                                     handler);
  });
}

std::shared_ptr<Async::Job> FileItemProvider::Resolve(const Zat::ItemKey& key, const Zat::RequestOptions& options,
                                                      Zat::ItemConsumer& consumer,
                                                      std::unique_ptr<Zat::ItemUpdateSubscription>& subscription,
                                                      Async::ActionHandler& handler) {
  return Qel::SubscribeIdle(subscription, handler) ? Resolve(key, options, consumer, handler) : nullptr;
}

std::shared_ptr<Async::Job> FileItemProvider::FindChild(const Zat::ItemKey& /*parent*/, const Zat::ItemName& /*name*/,
                                                        const Zat::RequestOptions& /*options*/,
                                                        Zat::ItemConsumer& /*consumer*/,
                                                        Async::ActionHandler& handler) {
  return Async::CompleteImmediately(
      handler,
      Common::MakeError(Vorel::Errors::FindChildNotSupported, Common::MessageKey::FindChildNotSupported, QUARRIN_HERE));
}

std::shared_ptr<Async::Job> FileItemProvider::GetChildren(const Zat::ItemKey& parent,
                                                          const Zat::RequestOptions& options,
                                                          Zat::ItemConsumer& consumer, Async::ActionHandler& handler) {
  return Zat::StartGuarded(QUARRIN_HERE, handler, [&] {
    return StartItemsWork(CreateRestrainedChildrenIterator(parent, options), consumer, handler);
  });
}

std::shared_ptr<Async::Job> FileItemProvider::GetChildren(const Zat::ItemKey& parent,
                                                          const Zat::RequestOptions& options,
                                                          Zat::ItemConsumer& consumer,
                                                          std::unique_ptr<Zat::ItemUpdateSubscription>& subscription,
                                                          Async::ActionHandler& handler) {
  return Zat::StartGuarded(QUARRIN_HERE, handler, [&] {
    auto pages = std::make_shared<PagedItemIterator>(CreateRestrainedChildrenIterator(parent, options), ItemsPerPage);
    // Before the work starts: its handler may ask for the next page before this call has returned.
    subscription = std::make_unique<PagedItemSubscription>(service_, pages);
    return StartItemsWork(std::move(pages), consumer, handler);
  });
}

Common::Credentials FileItemProvider::GetCredentials(const Common::String& /*location*/,
                                                     const Zat::RequestOptions& /*options*/) const {
  return {};
}

void FileItemProvider::RegisterVfs(std::shared_ptr<FileManagement::Addon::VfsDriver> driver) {
  registry_.RegisterVfs(std::move(driver));
}

std::unique_ptr<Qel::ItemIterator> FileItemProvider::CreateRestrainedChildrenIterator(
    const Zat::ItemKey& parent, const Zat::RequestOptions& options) const {
  strategy_->EnsureParentTypeSupported(parent.itemType);
  const Common::String path = strategy_->GetPath(parent);
  // By the local id, as on a resolve: the path, read again as a local id, could name another location. A key of a root
  // key's type lists the root path whatever its id says, so it asks for that path's.
  const std::vector<Zat::ItemKey> roots = strategy_->GetRootKeys();
  const bool atRoot = std::any_of(roots.begin(), roots.end(),
                                  [&](const Zat::ItemKey& root) { return root.itemType == parent.itemType; });
  auto browser = registry_.GetVfsBrowser(path, GetCredentials(atRoot ? path : parent.localId, options));
  return std::make_unique<RestrainingItemIterator>(
      MaxListedItems, strategy_->CreateChildrenIterator(std::move(browser), factory_, parent, path));
}

std::shared_ptr<Async::Job> FileItemProvider::StartItemsWork(std::shared_ptr<Qel::ItemIterator> iterator,
                                                             Zat::ItemConsumer& consumer,
                                                             Async::ActionHandler& handler) const {
  auto work = std::make_unique<Qel::ItemsProvidingWork>(
      std::move(iterator), std::make_shared<Zat::RestrainingItemConsumer>(MaxListedItems, consumer));
  return Async::ExecuteQuantumWork(service_, std::move(work), handler);
}

}  // namespace QelFileItemProvider
