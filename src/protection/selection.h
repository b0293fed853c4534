#pragma once

#include <memory>

#include "common/non_copyable.h"
#include "items/item_key.h"
#include "por/model/fwd.h"

namespace Async {
class ActionHandler;
class Job;
}  // namespace Async

namespace Vorel::Qel {

// The items of a protection plan. The host has one of its own, which a protector wraps. A null job means that the
// handler has been completed already.
class Selection : public Common::NonCopyable {
 public:
  // Completes with a failure when the item must not go into the plan.
  virtual std::shared_ptr<Async::Job> Include(const Zat::ItemKey& key,
                                              const std::shared_ptr<const Por::View::Unit>& item,
                                              Async::ActionHandler& handler) = 0;

  // The module only passes these on.
  virtual std::shared_ptr<Async::Job> Exclude(const Zat::ItemKey& key, Async::ActionHandler& handler) = 0;
  virtual std::shared_ptr<Async::Job> Commit(Async::ActionHandler& handler) = 0;
};

class SelectionFactory : public Common::NonCopyable {
 public:
  // `inner` must outlive the result; the factory need not.
  virtual std::unique_ptr<Selection> CreateSelection(Selection& inner) const = 0;
};

}  // namespace Vorel::Qel
