#pragma once

#include "por/memory/traits_holder.h"
#include "por/model/unit.h"

namespace Por {

// Shows a holder, which must outlive it, as a read-only unit without traits.
template <typename Holder>
class ViewObjectRef final : public View::Unit {
 public:
  explicit ViewObjectRef(const Holder& holder) : holder_(holder) {}

  void Accept(View::UnitReader& reader) const override { reader.Visit(holder_); }
  const View::Traits& GetTraits() const override { return traits_; }

 private:
  const Holder& holder_;
  TraitsHolder traits_;
};

}  // namespace Por
