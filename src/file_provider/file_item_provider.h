#pragma once

#include <memory>

#include "file_provider/resolve_strategy.h"
#include "file_provider/vfs_registry_helper.h"

namespace Async {
class Service;
}  // namespace Async

namespace QelFileItemProvider {

// Browses a file tree of any protocol: a strategy says what keys mean, and the host's drivers supply the entries.
//
// A request finds its credentials and its driver on the calling thread; a failure so far fails the request. The rest
// runs on the host's service, where a failure to read an entry gives an error item and then success. A listing ends
// after MaxListedItems; with a subscription it comes in pages of ItemsPerPage. FindChild always fails.
class FileItemProvider : public Zat::ItemProvider, public FileManagement::Addon::VfsRegistry {
 public:
  // The service and the factory are borrowed.
  FileItemProvider(Async::Service& service, Por::Construction::UnitFactory& factory,
                   std::shared_ptr<const ResolveStrategy> strategy);

  std::shared_ptr<Async::Job> EnumerateItemTypes(Zat::ItemTypeConsumer& consumer,
                                                 Async::ActionHandler& handler) override;
  std::shared_ptr<Async::Job> Resolve(const Zat::ItemKey& key, const Zat::RequestOptions& options,
                                      Zat::ItemConsumer& consumer, Async::ActionHandler& handler) override;
  std::shared_ptr<Async::Job> Resolve(const Zat::ItemKey& key, const Zat::RequestOptions& options,
                                      Zat::ItemConsumer& consumer,
                                      std::unique_ptr<Zat::ItemUpdateSubscription>& subscription,
                                      Async::ActionHandler& handler) override;
  std::shared_ptr<Async::Job> FindChild(const Zat::ItemKey& parent, const Zat::ItemName& name,
                                        const Zat::RequestOptions& options, Zat::ItemConsumer& consumer,
                                        Async::ActionHandler& handler) override;
  std::shared_ptr<Async::Job> GetChildren(const Zat::ItemKey& parent, const Zat::RequestOptions& options,
                                          Zat::ItemConsumer& consumer, Async::ActionHandler& handler) override;
  std::shared_ptr<Async::Job> GetChildren(const Zat::ItemKey& parent, const Zat::RequestOptions& options,
                                          Zat::ItemConsumer& consumer,
                                          std::unique_ptr<Zat::ItemUpdateSubscription>& subscription,
                                          Async::ActionHandler& handler) override;

  // `location` is the local id of the key that is resolved or listed; but a key of a root key's type is listed at the
  // root path, and then it is that path. The default is an empty name and password.
  virtual Common::Credentials GetCredentials(const Common::String& location, const Zat::RequestOptions& options) const;

  // Only before the first request.
  void RegisterVfs(std::shared_ptr<FileManagement::Addon::VfsDriver> driver) override;

 private:
  std::unique_ptr<Qel::ItemIterator> CreateRestrainedChildrenIterator(const Zat::ItemKey& parent,
                                                                      const Zat::RequestOptions& options) const;
  std::shared_ptr<Async::Job> StartItemsWork(std::shared_ptr<Qel::ItemIterator> iterator, Zat::ItemConsumer& consumer,
                                             Async::ActionHandler& handler) const;

  Async::Service& service_;
  Por::Construction::UnitFactory& factory_;
  const std::shared_ptr<const ResolveStrategy> strategy_;
  FileManagement::Addon::VfsRegistryHelper registry_;
};

}  // namespace QelFileItemProvider
