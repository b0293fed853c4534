/*
 * Builds units on a stack of frames, one for each open unit, with the root at the bottom. A value
 * event fills the top frame, or pushes an element frame when that unit is an array already. End()
 * pops the frame and attaches a new unit to its parent, while an existing unit was changed in
 * place and needs no attaching. A closed root waits in the result until Release() takes it.
 */
#include "por/build/unit_accumulator.h"

#include "common/error/make_error.h"
#include "por/access/arrays.h"
#include "por/access/properties.h"
#include "por/access/traits.h"
#include "por/model/errors.h"
#include "por/model/visit.h"
#include "por/modify/assign.h"

namespace Por::Util {
namespace {

// Enough for most records, so that the stack is allocated once.
constexpr std::size_t UsualDepth = 8;

}  // namespace

// The pointer is read after the move, from the new owner. It stays valid when the frame itself
// moves within the stack.
void UnitAccumulator::Frame::Own(UnitPtr value, ValueTypeIndex valueKind) {
  owned = std::move(value);
  unit = owned.get();
  kind = valueKind;
}

void UnitAccumulator::Frame::Borrow(Construction::Unit& existing) {
  unit = &existing;
  kind = GetValueTypeIndex(existing);
}

UnitAccumulator::UnitAccumulator(Construction::UnitFactory& factory) : factory_(factory) {
  frames_.reserve(UsualDepth);
  frames_.emplace_back(State::Root);
}

void UnitAccumulator::Nil() {
  Place(factory_.CreateNil(), ValueTypeIndex::Nil);
}

void UnitAccumulator::BeginArray() {
  if (Frame& top = frames_.back(); top.state == State::ExistingProperty && top.kind != ValueTypeIndex::Nil) {
    // The size is noted once, as the border between filling and appending. With 3 old elements,
    // the first 3 values go onto them and a fourth is appended; after only 2 values the third
    // element stays as it was.
    top.size = GetArraySize(*top.unit);
    top.state = State::ExistingArray;
  } else {
    Place(factory_.CreateArray(), ValueTypeIndex::Array);
  }
}

void UnitAccumulator::BeginComposite() {
  Place(factory_.CreateComposite(), ValueTypeIndex::Composite);
}

void UnitAccumulator::BeginProperty(const NameKey& name) {
  Construction::Unit* const owner = frames_.back().unit;
  if (owner == nullptr) {
    throw Detail::MakeTypeMismatchError(ValueTypeIndex::Composite, ValueTypeIndex::None);
  }
  // A property found here is changed in place. A new one joins its owner only at End(), so an
  // unfinished property is never seen in the tree.
  if (Construction::Property* const existing = FindProperty(*owner, name)) {
    frames_.emplace_back(State::ExistingProperty, name).Borrow(existing->GetValue());
  } else {
    frames_.emplace_back(State::NewProperty, name);
  }
}

// Does no lookup, so a trait is new every time, even under a name used before. Whether the owner
// has a value is checked at End().
void UnitAccumulator::BeginTrait(const NameKey& name) {
  frames_.emplace_back(State::NewTrait, name);
}

void UnitAccumulator::End() {
  // The last frame is replaced, not popped, so the stack never runs empty. A root closed without a
  // value stores null over an earlier result.
  if (frames_.size() == 1) {
    result_ = std::exchange(frames_.back(), Frame(State::Root)).owned;
    return;
  }

  // The frame leaves the stack before anything below can throw, so a failed End() still closes its
  // unit.
  Frame closed = std::move(frames_.back());
  frames_.pop_back();
  Construction::Unit* const parent = frames_.back().unit;
  if (closed.state == State::NewProperty) {
    AddProperty(*parent, closed.name, std::move(closed.owned), factory_);
  } else if (closed.state == State::NewElement) {
    AppendToArray(*parent, std::move(closed.owned));
  } else if (closed.state == State::NewTrait) {
    // Only a trait can be opened on a frame that has no unit.
    if (parent == nullptr) {
      throw ModuleError(Common::MakeErrorWithTraceLevel(Errors::NullUnit, Common::MessageKey::TraitOwnerHasNoValue,
                                                        QUARRIN_HERE, closed.name.GetName()));
    }
    AddTrait(*parent, closed.name, std::move(closed.owned), factory_);
  }
}

UnitPtr UnitAccumulator::Release() {
  return std::move(result_);
}

void UnitAccumulator::Place(UnitPtr value, ValueTypeIndex kind) {
  Frame& top = frames_.back();
  const bool isNil = top.kind == ValueTypeIndex::Nil;
  // An empty unit takes the value, and a nil gives way to it: Nil then DWord(5) leaves the 5. A
  // nil element of an existing array lies in the tree, so it is assigned to further down.
  if (top.unit == nullptr || (isNil && top.state != State::ExistingElement)) {
    // The nil of an existing property stays where it is until End() replaces that property.
    if (top.state == State::ExistingProperty) {
      top.state = State::NewProperty;
    }
    top.Own(std::move(value), kind);
  } else if (isNil || top.state == State::ExistingProperty) {
    AssignOnto(top, *value);
  } else if (top.state == State::ExistingArray && top.next < top.size) {
    // The element is fetched before the push, because emplace_back may move the frames and leave
    // `top` dangling.
    Construction::Unit& element = *GetArrayElement(*top.unit, top.next++);
    frames_.emplace_back(State::ExistingElement).Borrow(element);
    AssignOnto(frames_.back(), *value);
  } else if (top.state != State::Root || top.kind == ValueTypeIndex::Array) {
    frames_.emplace_back(State::NewElement).Own(std::move(value), kind);
  }
}

void UnitAccumulator::AssignOnto(const Frame& frame, const View::Unit& value) {
  // An array or a composite is merged by the events that follow.
  if (frame.kind < ValueTypeIndex::Array) {
    Assign(*frame.unit, value, factory_);
  }
}

}  // namespace Por::Util
