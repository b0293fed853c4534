#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "async/action.h"
#include "items/item.h"

namespace Host {

// Calls one operation of a provider or a subscription with the consumer and the handler, and returns its job.
using StartRequest = std::function<std::shared_ptr<Async::Job>(Vorel::Zat::ItemConsumer&, Async::ActionHandler&)>;

struct Answer {
  Common::Error result;
  std::vector<std::unique_ptr<Vorel::Zat::Item>> items;
};

// Blocks until the request has completed.
Answer RunRequest(const StartRequest& start);

}  // namespace Host
