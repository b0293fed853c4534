#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "host/components/request.h"
#include "items/item_provider.h"

namespace Vorel::Zat {

// How GoogleTest shows a key.
void PrintTo(const ItemKey& key, std::ostream* stream);

}  // namespace Vorel::Zat

namespace Testing {

using Names = std::vector<std::string>;

// These block until the request has completed.
Host::Answer Resolve(Vorel::Zat::ItemProvider& provider, const Vorel::Zat::ItemKey& key,
                     const Vorel::Zat::RequestOptions& options = nullptr);
Host::Answer List(Vorel::Zat::ItemProvider& provider, const Vorel::Zat::ItemKey& parent,
                  const Vorel::Zat::RequestOptions& options = nullptr);
Host::Answer ListFirstPage(Vorel::Zat::ItemProvider& provider, const Vorel::Zat::ItemKey& parent,
                           std::unique_ptr<Vorel::Zat::ItemUpdateSubscription>& subscription,
                           const Vorel::Zat::RequestOptions& options = nullptr);
Host::Answer ListNextPage(Vorel::Zat::ItemUpdateSubscription& subscription);

// Each as "name < parent, parent: schema".
Names DescribeItemTypes(Vorel::Zat::ItemProvider& provider);

// The display names, with "error" for an error item. Fails the test unless the request has succeeded.
Names NamesOf(const Host::Answer& answer);

// The error that an error item carries; success for any other item.
Common::Error ErrorOf(const Vorel::Zat::Item& item);

// Expects the subscription to deliver nothing, and to complete only when it is cancelled.
void ExpectIdle(Vorel::Zat::ItemUpdateSubscription& subscription);

// A consumer over a function that returns true to stop. It leaves the items to the sender.
class FunctionConsumer final : public Vorel::Zat::ItemConsumer {
 public:
  explicit FunctionConsumer(std::function<bool(const Vorel::Zat::Item&)> consume) : consume_(std::move(consume)) {}

  bool Consume(std::unique_ptr<Vorel::Zat::Item>& item) override { return consume_(*item); }

 private:
  const std::function<bool(const Vorel::Zat::Item&)> consume_;
};

}  // namespace Testing
