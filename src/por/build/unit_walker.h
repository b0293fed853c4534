#pragma once

#include <cstdint>
#include <vector>

#include "common/error/error.h"
#include "common/non_copyable.h"
#include "common/system/guid.h"
#include "common/text/string.h"
#include "por/model/name_key.h"

namespace Por::Util {

// Receives a unit tree as a flat stream of events. Arguments are valid only during the call. With the value first:
//
//   unit  = BeginUnit value { Trait unit } End
//   value = Nil | Boolean | ... | Error | BeginArray { unit } | BeginComposite { Property unit }
class UnitWalker : public Common::NonCopyable {
 public:
  virtual void BeginUnit() = 0;
  virtual void End() = 0;

  // Name the unit that follows.
  virtual void Property(const NameKey& name) = 0;
  virtual void Trait(const NameKey& name) = 0;

  // Give the value of the unit begun last.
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
};

}  // namespace Por::Util
