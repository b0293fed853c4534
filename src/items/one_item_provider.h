#pragma once

#include <memory>

#include "common/error/error.h"
#include "items/item_provider.h"

namespace Vorel::Qel {

// A provider that knows exactly one item. Each request fetches it from the content provider and then lets the strategy
// decide whether it is the answer. Its subscriptions are idle.
class OneItemProvider final : public Zat::ItemProvider {
 public:
  class ContentProvider : public Common::NonCopyable {
   public:
    virtual std::shared_ptr<Async::Job> EnumerateItemTypes(Zat::ItemTypeConsumer& consumer,
                                                           Async::ActionHandler& handler) = 0;
    // When it succeeds without an item, the request delivers nothing.
    virtual std::shared_ptr<Async::Job> GetItem(Zat::ItemConsumer& consumer, Async::ActionHandler& handler) = 0;
  };

  class Strategy : public Common::NonCopyable {
   public:
    virtual Common::Error Resolve(const Zat::Item& item, const Zat::ItemKey& key,
                                  Zat::ItemConsumer& consumer) const = 0;
    virtual Common::Error FindChild(const Zat::Item& item, const Zat::ItemKey& parent, const Zat::ItemName& name,
                                    Zat::ItemConsumer& consumer) const = 0;
    virtual Common::Error GetChildren(const Zat::Item& item, const Zat::ItemKey& parent,
                                      Zat::ItemConsumer& consumer) const = 0;
  };

  OneItemProvider(std::unique_ptr<ContentProvider> content, std::unique_ptr<Strategy> strategy);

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

 private:
  const std::unique_ptr<ContentProvider> content_;
  const std::unique_ptr<Strategy> strategy_;
};

}  // namespace Vorel::Qel
