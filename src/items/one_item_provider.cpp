#include "items/one_item_provider.h"

#include <utility>

#include "async/action_adaptor.h"
#include "async/journal.h"
#include "async/synchronous_action.h"
#include "items/guarded_request.h"
#include "items/idle_subscription.h"

namespace Vorel::Qel {
namespace {

using FutureItem = Async::Future<std::shared_ptr<Zat::Item>>;

class ItemBridge final : public Zat::ItemConsumer {
 public:
  explicit ItemBridge(FutureItem item) : item_(std::move(item)) {}

  bool Consume(std::unique_ptr<Zat::Item>& item) override {
    *item_.Value() = std::move(item);
    return true;
  }

 private:
  const FutureItem item_;
};

std::unique_ptr<Async::Action> MakeFetchAction(OneItemProvider::ContentProvider& content, const FutureItem& item) {
  const auto bridge = std::make_shared<ItemBridge>(item);
  return Async::MakeAction(
      [&content, &consumer = *bridge](Async::ActionHandler& handler) { return content.GetItem(consumer, handler); },
      bridge);
}

template <typename Answer>
std::unique_ptr<Async::Action> MakeAnswerAction(FutureItem item, Answer answer) {
  return Async::MakeSynchronousAction([item = std::move(item), answer = std::move(answer), location = QUARRIN_HERE] {
    // A thrown Common::Error is left to the action, which wraps it.
    try {
      return *item.Value() != nullptr ? answer(**item.Value()) : Common::Success;
    } catch (const std::exception& exception) {
      return Zat::MakeExceptionError(exception, location);
    }
  });
}

// Fetches the item and passes it to `answer`, which must own what it needs of the request.
template <typename Answer>
std::shared_ptr<Async::Job> FetchAndAnswer(OneItemProvider::ContentProvider& content, Async::ActionHandler& handler,
                                           Answer answer) {
  const FutureItem item;
  Async::Journal journal;
  journal.Execute(MakeFetchAction(content, item));
  journal.Execute(MakeAnswerAction(item, std::move(answer)));
  return journal.Perform(handler);
}

}  // namespace

OneItemProvider::OneItemProvider(std::unique_ptr<ContentProvider> content, std::unique_ptr<Strategy> strategy)
    : content_(std::move(content)), strategy_(std::move(strategy)) {}

std::shared_ptr<Async::Job> OneItemProvider::EnumerateItemTypes(Zat::ItemTypeConsumer& consumer,
                                                                Async::ActionHandler& handler) {
  return content_->EnumerateItemTypes(consumer, handler);
}

std::shared_ptr<Async::Job> OneItemProvider::Resolve(const Zat::ItemKey& key, const Zat::RequestOptions& /*options*/,
                                                     Zat::ItemConsumer& consumer, Async::ActionHandler& handler) {
  return Zat::StartGuarded(QUARRIN_HERE, handler, [&] {
    return FetchAndAnswer(*content_, handler, [this, key, &consumer](const Zat::Item& item) {
      return strategy_->Resolve(item, key, consumer);
    });
  });
}

std::shared_ptr<Async::Job> OneItemProvider::Resolve(const Zat::ItemKey& key, const Zat::RequestOptions& options,
                                                     Zat::ItemConsumer& consumer,
                                                     std::unique_ptr<Zat::ItemUpdateSubscription>& subscription,
                                                     Async::ActionHandler& handler) {
  return SubscribeIdle(subscription, handler) ? Resolve(key, options, consumer, handler) : nullptr;
}

std::shared_ptr<Async::Job> OneItemProvider::FindChild(const Zat::ItemKey& parent, const Zat::ItemName& name,
                                                       const Zat::RequestOptions& /*options*/,
                                                       Zat::ItemConsumer& consumer, Async::ActionHandler& handler) {
  return Zat::StartGuarded(QUARRIN_HERE, handler, [&] {
    return FetchAndAnswer(*content_, handler, [this, parent, name, &consumer](const Zat::Item& item) {
      return strategy_->FindChild(item, parent, name, consumer);
    });
  });
}

std::shared_ptr<Async::Job> OneItemProvider::GetChildren(const Zat::ItemKey& parent,
                                                         const Zat::RequestOptions& /*options*/,
                                                         Zat::ItemConsumer& consumer, Async::ActionHandler& handler) {
  return Zat::StartGuarded(QUARRIN_HERE, handler, [&] {
    return FetchAndAnswer(*content_, handler, [this, parent, &consumer](const Zat::Item& item) {
      return strategy_->GetChildren(item, parent, consumer);
    });
  });
}

std::shared_ptr<Async::Job> OneItemProvider::GetChildren(const Zat::ItemKey& parent, const Zat::RequestOptions& options,
                                                         Zat::ItemConsumer& consumer,
                                                         std::unique_ptr<Zat::ItemUpdateSubscription>& subscription,
                                                         Async::ActionHandler& handler) {
  return SubscribeIdle(subscription, handler) ? GetChildren(parent, options, consumer, handler) : nullptr;
}

}  // namespace Vorel::Qel
