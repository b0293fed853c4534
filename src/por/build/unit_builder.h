#pragma once

#include <cstdint>
#include <vector>

#include "common/error/error.h"
#include "common/non_copyable.h"
#include "common/system/guid.h"
#include "common/text/string.h"
#include "por/model/fwd.h"
#include "por/model/name_key.h"

namespace Por::Util {

// Makes a unit tree from a stream of events. A unit is one value event, then its content and its traits, then End():
//
//   BeginComposite()
//     BeginTrait("Is")     String(u"T")                  End()
//     BeginProperty("N")   BeginArray()  DWord(5) End()  End()
//   End()
class UnitBuilder : public Common::NonCopyable {
 public:
  // Value events. Each gives the open unit its value, or opens an element when that unit is an array already.
  virtual void Nil() = 0;
  virtual void Boolean(bool value) = 0;
  virtual void Byte(std::uint8_t value) = 0;
  virtual void SByte(std::int8_t value) = 0;
  virtual void Word(std::uint16_t value) = 0;
  virtual void SWord(std::int16_t value) = 0;
  virtual void DWord(std::uint32_t value) = 0;
  virtual void SDWord(std::int32_t value) = 0;
  virtual void QWord(std::uint64_t value) = 0;
  virtual void SQWord(std::int64_t value) = 0;
  virtual void Double(double value) = 0;
  virtual void Blob(const std::vector<std::uint8_t>& value) = 0;
  virtual void Guid(const Common::Guid& value) = 0;
  virtual void String(const Common::String& value) = 0;
  virtual void Error(const Common::Error& value) = 0;
  virtual void BeginArray() = 0;
  virtual void BeginComposite() = 0;

  // Open a property or a trait of the open unit.
  virtual void BeginProperty(const NameKey& name) = 0;
  virtual void BeginTrait(const NameKey& name) = 0;

  // Closes the open unit. BeginArray() and BeginComposite() have no End() of their own.
  virtual void End() = 0;

  // The root unit closed last; null when none has been closed since the last call.
  virtual UnitPtr Release() = 0;
};

}  // namespace Por::Util
