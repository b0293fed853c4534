#pragma once

#include <cstddef>
#include <vector>

#include "por/model/construction.h"

namespace Por {

class ArrayValueHolder final : public Construction::ArrayValue {
 public:
  bool IsEmpty() const override { return elements_.empty(); }
  std::size_t GetSize() const override { return elements_.size(); }
  void Front(ItemProcessor<const View::Unit>& processor) const override { At(0, processor); }
  void Back(ItemProcessor<const View::Unit>& processor) const override { At(LastIndex(), processor); }
  void At(std::size_t index, ItemProcessor<const View::Unit>& processor) const override;
  void ForEach(ItemProcessor<const View::Unit>& processor) const override;

  void Clear() override { elements_.clear(); }
  void Insert(std::size_t index, const View::Unit& unit) override;
  void Remove(std::size_t index) override;
  void Front(ItemProcessor<Modification::Unit>& processor) override { At(0, processor); }
  void Back(ItemProcessor<Modification::Unit>& processor) override { At(LastIndex(), processor); }
  void PushBack(const View::Unit& unit) override { Insert(GetSize(), unit); }
  void PushFront(const View::Unit& unit) override { Insert(0, unit); }
  void PopBack() override;
  void PopFront() override;
  void At(std::size_t index, ItemProcessor<Modification::Unit>& processor) override;
  void ForEach(ItemProcessor<Modification::Unit>& processor) override;

  void Insert(std::size_t index, UnitPtr&& unit) override;
  void Front(ItemProcessor<Construction::Unit>& processor) override { At(0, processor); }
  void Back(ItemProcessor<Construction::Unit>& processor) override { At(LastIndex(), processor); }
  void PushBack(UnitPtr unit) override { Insert(GetSize(), std::move(unit)); }
  void PushFront(UnitPtr unit) override { Insert(0, std::move(unit)); }
  void At(std::size_t index, ItemProcessor<Construction::Unit>& processor) override;
  void ForEach(ItemProcessor<Construction::Unit>& processor) override;

  // Removes the first `count` elements, or all when there are fewer, in one pass: one by one, each would move all
  // those after it. Frees no memory of the array's own, so it cannot fail.
  void RemoveFront(std::size_t count) noexcept;

 private:
  // For an empty array this wraps to an index that is out of range.
  std::size_t LastIndex() const { return elements_.size() - 1; }
  Construction::Unit& GetElement(std::size_t index) const;

  std::vector<UnitPtr> elements_;
};

}  // namespace Por
