#pragma once

#include <utility>

#include "por/memory/traits_holder.h"
#include "por/model/construction.h"

namespace Por {

// An in-memory unit: the holder of one value, and a trait set.
template <typename Holder>
class Object final : public Construction::Unit {
 public:
  template <typename... Value>
  explicit Object(Value&&... value) : holder_(std::forward<Value>(value)...) {}

  void Accept(View::UnitReader& reader) const override { reader.Visit(holder_); }
  void Accept(Modification::UnitWriter& writer) override { writer.Visit(holder_); }
  void Accept(Construction::UnitBuilder& builder) override { builder.Visit(holder_); }

  const View::Traits& GetTraits() const override { return traits_; }
  Construction::Traits& GetTraits() override { return traits_; }

 private:
  Holder holder_;
  TraitsHolder traits_;
};

}  // namespace Por
