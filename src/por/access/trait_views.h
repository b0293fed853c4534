#pragma once

#include <utility>

#include "por/model/view.h"

// Views that show a unit with fewer of its own traits; the units nested in it keep theirs. The unit must outlive the
// view. Util::CopyUnit turns a view into a real unit.
namespace Por::View {

// Shows the value of another unit and leaves the traits to a derived class.
class DelegatingUnit : public Unit {
 public:
  explicit DelegatingUnit(const Unit& unit) : unit_(unit) {}

  void Accept(UnitReader& reader) const override { unit_.Accept(reader); }

 private:
  const Unit& unit_;
};

// A trait set without the traits of one name.
class SieveTraits final : public Traits {
 public:
  SieveTraits(const Traits& traits, NameKey excluded) : traits_(traits), excluded_(std::move(excluded)) {}

  void ForEach(ItemProcessor<const Trait>& processor) const override;
  void Find(const NameKey& name, ItemProcessor<const Trait>& processor) const override;

 private:
  const Traits& traits_;
  NameKey excluded_;
};

class SieveTraitsUnit : public DelegatingUnit {
 public:
  SieveTraitsUnit(const Unit& unit, NameKey excluded)
      : DelegatingUnit(unit), traits_(unit.GetTraits(), std::move(excluded)) {}

  const Traits& GetTraits() const override { return traits_; }

 private:
  SieveTraits traits_;
};

// Hides the traits of one name. Nest views to hide several.
class ExcludeTraitUnit final : public SieveTraitsUnit {
 public:
  using SieveTraitsUnit::SieveTraitsUnit;
};

// Hides all traits.
class HideTraitsUnit final : public DelegatingUnit {
 public:
  using DelegatingUnit::DelegatingUnit;

  const Traits& GetTraits() const override;
};

}  // namespace Por::View
