#pragma once

#include "protection/selection.h"

namespace Vorel::Qel {

// A selection over another, which it borrows.
class SelectionBase : public Selection {
 public:
  explicit SelectionBase(Selection& inner) : inner_(inner) {}

 protected:
  Selection& GetInner() const { return inner_; }

 private:
  Selection& inner_;
};

// Leaves every answer to the inner selection.
class DelegatingSelection : public SelectionBase {
 public:
  using SelectionBase::SelectionBase;

  std::shared_ptr<Async::Job> Include(const Zat::ItemKey& key, const std::shared_ptr<const Por::View::Unit>& item,
                                      Async::ActionHandler& handler) override {
    return GetInner().Include(key, item, handler);
  }

  std::shared_ptr<Async::Job> Exclude(const Zat::ItemKey& key, Async::ActionHandler& handler) override {
    return GetInner().Exclude(key, handler);
  }

  std::shared_ptr<Async::Job> Commit(Async::ActionHandler& handler) override { return GetInner().Commit(handler); }
};

template <typename Made>
class SelectionFactoryOf final : public SelectionFactory {
 public:
  std::unique_ptr<Selection> CreateSelection(Selection& inner) const override { return std::make_unique<Made>(inner); }
};

using DelegatingSelectionFactory = SelectionFactoryOf<DelegatingSelection>;

}  // namespace Vorel::Qel
