#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "por/build/unit_builder.h"
#include "por/model/unit.h"

namespace Por::Util {

// Writes a unit as a chain of calls:
//
//   UnitBuilderHandle(factory).BeginComposite().BeginProperty("N").DWord(5).End().End().Release()
//
// Each event of UnitBuilder goes to one UnitAccumulator, which all copies of a handle share, and returns such a copy.
// The handles of one accumulator belong to one thread at a time.
class UnitBuilderHandle {
 public:
  // The factory is borrowed. Null throws Errors::Missing.
  explicit UnitBuilderHandle(Construction::UnitFactory* factory);

  Construction::UnitFactory* GetFactory() const { return factory_; }

  // The root unit closed last; null when none has been closed since the last call.
  UnitPtr Release() const { return builder_->Release(); }

  UnitBuilderHandle Nil() const { return Send(&UnitBuilder::Nil); }
  UnitBuilderHandle Boolean(bool value) const { return Send(&UnitBuilder::Boolean, value); }
  UnitBuilderHandle Byte(std::uint8_t value) const { return Send(&UnitBuilder::Byte, value); }
  UnitBuilderHandle SByte(std::int8_t value) const { return Send(&UnitBuilder::SByte, value); }
  UnitBuilderHandle Word(std::uint16_t value) const { return Send(&UnitBuilder::Word, value); }
  UnitBuilderHandle SWord(std::int16_t value) const { return Send(&UnitBuilder::SWord, value); }
  UnitBuilderHandle DWord(std::uint32_t value) const { return Send(&UnitBuilder::DWord, value); }
  UnitBuilderHandle SDWord(std::int32_t value) const { return Send(&UnitBuilder::SDWord, value); }
  UnitBuilderHandle QWord(std::uint64_t value) const { return Send(&UnitBuilder::QWord, value); }
  UnitBuilderHandle SQWord(std::int64_t value) const { return Send(&UnitBuilder::SQWord, value); }
  UnitBuilderHandle Double(double value) const { return Send(&UnitBuilder::Double, value); }
  UnitBuilderHandle Blob(const std::vector<std::uint8_t>& value) const { return Send(&UnitBuilder::Blob, value); }
  UnitBuilderHandle Guid(const Common::Guid& value) const { return Send(&UnitBuilder::Guid, value); }
  UnitBuilderHandle String(const Common::String& value) const { return Send(&UnitBuilder::String, value); }
  UnitBuilderHandle EmptyString() const { return String({}); }
  UnitBuilderHandle Error(const Common::Error& value) const { return Send(&UnitBuilder::Error, value); }
  UnitBuilderHandle BeginArray() const { return Send(&UnitBuilder::BeginArray); }
  UnitBuilderHandle BeginComposite() const { return Send(&UnitBuilder::BeginComposite); }
  UnitBuilderHandle BeginProperty(const NameKey& name) const { return Send(&UnitBuilder::BeginProperty, name); }
  UnitBuilderHandle BeginTrait(const NameKey& name) const { return Send(&UnitBuilder::BeginTrait, name); }
  UnitBuilderHandle End() const { return Send(&UnitBuilder::End); }

  // Writes the value and the traits of `unit` as if by hand. Like any value, it still needs its End().
  UnitBuilderHandle Append(const View::Unit& unit) const;
  UnitBuilderHandle AppendNilUnit() const { return Nil(); }

  // Lets a function from handle to handle, such as a record's BuildUnit, write at this point of the chain.
  template <typename BuildFunction>
  UnitBuilderHandle Apply(BuildFunction&& build) const {
    return std::forward<BuildFunction>(build)(UnitBuilderHandle(*this));
  }

 private:
  friend class UnitConstructingWalker;

  template <typename Event, typename... Arguments>
  UnitBuilderHandle Send(Event event, const Arguments&... arguments) const {
    (*builder_.*event)(arguments...);
    return *this;
  }

  std::shared_ptr<UnitBuilder> builder_;
  Construction::UnitFactory* factory_;
};

}  // namespace Por::Util
