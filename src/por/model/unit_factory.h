#pragma once

#include <cstdint>

#include "por/model/construction.h"

namespace Por::Construction {

// Creates every unit, trait and property. No result is null, a new unit has no traits, and what a factory has made may
// outlive it.
class UnitFactory : public Common::NonCopyable {
 public:
  virtual UnitPtr CreateNil() = 0;
  virtual UnitPtr CreateBoolean(bool value) = 0;
  virtual UnitPtr CreateByte(std::uint8_t value) = 0;
  virtual UnitPtr CreateSByte(std::int8_t value) = 0;
  virtual UnitPtr CreateWord(std::uint16_t value) = 0;
  virtual UnitPtr CreateSWord(std::int16_t value) = 0;
  virtual UnitPtr CreateDWord(std::uint32_t value) = 0;
  virtual UnitPtr CreateSDWord(std::int32_t value) = 0;
  virtual UnitPtr CreateQWord(std::uint64_t value) = 0;
  virtual UnitPtr CreateSQWord(std::int64_t value) = 0;
  virtual UnitPtr CreateDouble(double value) = 0;
  virtual UnitPtr CreateBlob(const Blob& value) = 0;
  virtual UnitPtr CreateGuid(const Common::Guid& value) = 0;
  virtual UnitPtr CreateString(const Common::String& value) = 0;
  virtual UnitPtr CreateError(const Common::Error& value) = 0;
  virtual UnitPtr CreateArray() = 0;
  virtual UnitPtr CreateComposite() = 0;

  // Both throw Errors::NullUnit for a null value.
  virtual TraitPtr CreateTrait(const NameKey& name, UnitPtr value) = 0;
  virtual PropertyPtr CreateProperty(const NameKey& name, UnitPtr value) = 0;

  // Creates a unit of the kind that holds a T.
  template <PlainType T>
  UnitPtr Create(const T& value) {
    constexpr ValueTypeIndex Kind = KindOfType<T>;
    if constexpr (Kind == ValueTypeIndex::Boolean) {
      return CreateBoolean(value);
    } else if constexpr (Kind == ValueTypeIndex::Byte) {
      return CreateByte(value);
    } else if constexpr (Kind == ValueTypeIndex::SByte) {
      return CreateSByte(value);
    } else if constexpr (Kind == ValueTypeIndex::Word) {
      return CreateWord(value);
    } else if constexpr (Kind == ValueTypeIndex::SWord) {
      return CreateSWord(value);
    } else if constexpr (Kind == ValueTypeIndex::DWord) {
      return CreateDWord(value);
    } else if constexpr (Kind == ValueTypeIndex::SDWord) {
      return CreateSDWord(value);
    } else if constexpr (Kind == ValueTypeIndex::QWord) {
      return CreateQWord(value);
    } else if constexpr (Kind == ValueTypeIndex::SQWord) {
      return CreateSQWord(value);
    } else if constexpr (Kind == ValueTypeIndex::Double) {
      return CreateDouble(value);
    } else if constexpr (Kind == ValueTypeIndex::Blob) {
      return CreateBlob(value);
    } else if constexpr (Kind == ValueTypeIndex::Guid) {
      return CreateGuid(value);
    } else if constexpr (Kind == ValueTypeIndex::String) {
      return CreateString(value);
    } else {
      return CreateError(value);
    }
  }
};

}  // namespace Por::Construction
