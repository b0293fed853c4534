/*
 * Translates walk events into builder events, one to one except for BeginUnit, which has no
 * counterpart. A walked array of one number, BeginUnit BeginArray BeginUnit DWord(5) End End,
 * arrives as BeginArray DWord(5) End End, where the number itself opens the element. It keeps no
 * state, so the balance of the events is left to the sender and the builder.
 */
#pragma once

#include "por/build/unit_builder.h"
#include "por/build/unit_builder_handle.h"
#include "por/build/unit_walker.h"

namespace Por::Util {

// Rebuilds the walked unit in a builder, which it borrows.
class UnitBuildingWalker : public UnitWalker {
 public:
  explicit UnitBuildingWalker(UnitBuilder& builder) : builder_(builder) {}

  // A builder opens a unit by its name or its value.
  void BeginUnit() override {}
  // Must be passed on for every unit, since the builder attaches a new unit to its parent only
  // then.
  void End() override { builder_.End(); }
  void Property(const NameKey& name) override { builder_.BeginProperty(name); }
  void Trait(const NameKey& name) override { builder_.BeginTrait(name); }

  void Nil() override { builder_.Nil(); }
  void Boolean(bool value) override { builder_.Boolean(value); }
  void Byte(std::uint8_t value) override { builder_.Byte(value); }
  void SByte(std::int8_t value) override { builder_.SByte(value); }
  void Word(std::uint16_t value) override { builder_.Word(value); }
  void SWord(std::int16_t value) override { builder_.SWord(value); }
  void DWord(std::uint32_t value) override { builder_.DWord(value); }
  void SDWord(std::int32_t value) override { builder_.SDWord(value); }
  void QWord(std::uint64_t value) override { builder_.QWord(value); }
  void SQWord(std::int64_t value) override { builder_.SQWord(value); }
  void Double(double value) override { builder_.Double(value); }
  void Blob(const std::vector<std::uint8_t>& value) override { builder_.Blob(value); }
  void Guid(const Common::Guid& value) override { builder_.Guid(value); }
  void String(const Common::String& value) override { builder_.String(value); }
  void Error(const Common::Error& value) override { builder_.Error(value); }
  void BeginArray() override { builder_.BeginArray(); }
  void BeginComposite() override { builder_.BeginComposite(); }

 private:
  // Not owned: the finished unit is fetched from the builder, not from the walker.
  UnitBuilder& builder_;
};

// The same for the builder behind a handle. The handle must outlive the walker.
class UnitConstructingWalker final : public UnitBuildingWalker {
 public:
  // Takes a plain reference to the builder, not a share in it, so it does not keep the builder
  // alive.
  explicit UnitConstructingWalker(const UnitBuilderHandle& handle) : UnitBuildingWalker(*handle.builder_) {}
};

}  // namespace Por::Util
