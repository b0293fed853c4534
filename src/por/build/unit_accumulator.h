#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "por/build/unit_builder.h"
#include "por/model/unit.h"

namespace Por::Util {

// Builds units through a factory, which it borrows, one root after another.
//
// A property that is named twice is merged. A plain value is assigned onto the one that is there, and must be of its
// kind; nil is replaced by anything; a composite gains properties; an array is filled again from its front. A second
// value for a root that is neither nil nor an array is ignored.
//
// After an event has thrown, the accumulator can still be used.
class UnitAccumulator final : public UnitBuilder {
 public:
  explicit UnitAccumulator(Construction::UnitFactory& factory);

  void Nil() override;
  void Boolean(bool value) override { Place(value); }
  void Byte(std::uint8_t value) override { Place(value); }
  void SByte(std::int8_t value) override { Place(value); }
  void Word(std::uint16_t value) override { Place(value); }
  void SWord(std::int16_t value) override { Place(value); }
  void DWord(std::uint32_t value) override { Place(value); }
  void SDWord(std::int32_t value) override { Place(value); }
  void QWord(std::uint64_t value) override { Place(value); }
  void SQWord(std::int64_t value) override { Place(value); }
  void Double(double value) override { Place(value); }
  void Blob(const std::vector<std::uint8_t>& value) override { Place(value); }
  void Guid(const Common::Guid& value) override { Place(value); }
  void String(const Common::String& value) override { Place(value); }
  void Error(const Common::Error& value) override { Place(value); }
  void BeginArray() override;
  void BeginComposite() override;

  // Throws Errors::TypeMismatch unless the open unit is a composite.
  void BeginProperty(const NameKey& name) override;
  void BeginTrait(const NameKey& name) override;

  // Throws Errors::NullUnit for a property or a trait without a value, and for a trait of a unit without one.
  void End() override;

  UnitPtr Release() override;

 private:
  enum class State { Root, NewProperty, ExistingProperty, ExistingArray, NewTrait, NewElement, ExistingElement };

  // One open unit. Its parent is the frame below.
  struct Frame {
    explicit Frame(State initialState, NameKey unitName = {}) : name(std::move(unitName)), state(initialState) {}

    void Own(UnitPtr value, ValueTypeIndex valueKind);
    void Borrow(Construction::Unit& existing);

    NameKey name;
    State state;
    ValueTypeIndex kind = ValueTypeIndex::None;
    Construction::Unit* unit = nullptr;  // Null until the first value event.
    UnitPtr owned;                       // Holds `unit`, unless that lies in a tree already.
    std::size_t size = 0;                // Of an existing array when it was opened.
    std::size_t next = 0;                // The element of it to fill next.
  };

  template <PlainType T>
  void Place(const T& value) {
    Place(factory_.Create(value), KindOfType<T>);
  }

  void Place(UnitPtr value, ValueTypeIndex kind);
  void AssignOnto(const Frame& frame, const View::Unit& value);

  Construction::UnitFactory& factory_;
  std::vector<Frame> frames_;  // Never empty: the root is at the bottom.
  UnitPtr result_;
};

}  // namespace Por::Util
