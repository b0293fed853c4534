/*
 * Holds an array's elements as owned units and lends them to processors by reference. Each access
 * by index passes the range check in GetElement, and each insertion ends in the Insert that takes
 * ownership. That one refuses null, so the vector holds no empty pointer and elements can be
 * dereferenced without a test.
 */
#include "por/memory/array_value_holder.h"

#include <algorithm>
#include <utility>

#include "common/error/make_error.h"
#include "por/access/copy_unit.h"
#include "por/memory/in_memory_unit_factory.h"
#include "por/memory/owned_items.h"
#include "por/model/errors.h"
#include "por/model/null_unit.h"

namespace Por {
namespace {

// The bound is exclusive. Insertion passes the size plus one: with three elements, index 3 appends
// and 4 throws, whereas access and removal pass the size, so that 3 already throws.
void CheckOutOfRange(std::size_t index, std::size_t bound) {
  if (index >= bound) {
    throw ModuleError(Common::MakeErrorWithTraceLevel(Errors::IndexOutOfRange, Common::MessageKey::ArrayIndexOutOfRange,
                                                      QUARRIN_HERE));
  }
}

}  // namespace

void ArrayValueHolder::At(std::size_t index, ItemProcessor<const View::Unit>& processor) const {
  processor.Process(GetElement(index));
}

void ArrayValueHolder::At(std::size_t index, ItemProcessor<Modification::Unit>& processor) {
  processor.Process(GetElement(index));
}

void ArrayValueHolder::At(std::size_t index, ItemProcessor<Construction::Unit>& processor) {
  processor.Process(GetElement(index));
}

void ArrayValueHolder::ForEach(ItemProcessor<const View::Unit>& processor) const {
  Detail::ProcessEach(elements_, processor);
}

void ArrayValueHolder::ForEach(ItemProcessor<Modification::Unit>& processor) {
  Detail::ProcessEach(elements_, processor);
}

void ArrayValueHolder::ForEach(ItemProcessor<Construction::Unit>& processor) {
  Detail::ProcessEach(elements_, processor);
}

void ArrayValueHolder::Insert(std::size_t index, const View::Unit& unit) {
  // Checked here as well, so that a bad index throws before the unit's whole tree is copied.
  CheckOutOfRange(index, elements_.size() + 1);
  Construction::InMemoryUnitFactory factory;
  Insert(index, Util::CopyUnit(unit, factory));
}

void ArrayValueHolder::Insert(std::size_t index, UnitPtr&& unit) {
  CheckOutOfRange(index, elements_.size() + 1);
  if (!unit) {
    ThrowNullUnit(QUARRIN_HERE);
  }
  elements_.insert(elements_.begin() + static_cast<std::ptrdiff_t>(index), std::move(unit));
}

void ArrayValueHolder::Remove(std::size_t index) {
  CheckOutOfRange(index, elements_.size());
  elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(index));
}

void ArrayValueHolder::RemoveFront(std::size_t count) noexcept {
  // The minimum keeps the end of the range inside the vector: a count of 5 with three elements
  // erases three.
  elements_.erase(elements_.begin(),
                  elements_.begin() + static_cast<std::ptrdiff_t>(std::min(count, elements_.size())));
}

void ArrayValueHolder::PopBack() {
  if (!IsEmpty()) {
    Remove(LastIndex());
  }
}

void ArrayValueHolder::PopFront() {
  if (!IsEmpty()) {
    Remove(0);
  }
}

Construction::Unit& ArrayValueHolder::GetElement(std::size_t index) const {
  CheckOutOfRange(index, elements_.size());
  return *elements_[index];
}

}  // namespace Por
