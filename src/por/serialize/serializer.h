#pragma once

#include <cstdint>
#include <vector>

#include "common/error/error.h"
#include "common/runtime/dynamic_caster.h"
#include "common/system/guid.h"
#include "common/text/string.h"
#include "por/serialize/entry_info.h"
#include "por/serialize/shared_bytes.h"

namespace Serialization {

// Takes a record as a sequence of named values and structures, whatever form it keeps them in. Failures are thrown as
// Common::Error. One thread uses it at a time.
class Serializer : public Common::DynamicCasterImpl {
 public:
  virtual Serializer& WriteBool(const EntryInfo& info, bool value) = 0;
  virtual Serializer& WriteUInt8(const EntryInfo& info, std::uint8_t value) = 0;
  virtual Serializer& WriteGuid(const EntryInfo& info, const Common::Guid& value) = 0;
  virtual Serializer& WriteError(const EntryInfo& info, const Common::Error& value) = 0;
  virtual Serializer& WriteString(const EntryInfo& info, const Common::String& value) = 0;
  virtual Serializer& WriteUInt32(const EntryInfo& info, std::uint32_t value) = 0;
  virtual Serializer& WriteDouble(const EntryInfo& info, double value) = 0;
  virtual Serializer& WriteUInt64(const EntryInfo& info, std::uint64_t value) = 0;
  virtual Serializer& WriteInt32(const EntryInfo& info, std::int32_t value) = 0;
  virtual Serializer& WriteInt64(const EntryInfo& info, std::int64_t value) = 0;
  virtual Serializer& WriteText(const EntryInfo& info, const char* value) = 0;  // UTF-8; null counts as empty.
  virtual Serializer& WriteInt16(const EntryInfo& info, std::int16_t value) = 0;
  virtual Serializer& WriteUInt16(const EntryInfo& info, std::uint16_t value) = 0;
  virtual Serializer& WriteBlob(const EntryInfo& info, const std::vector<std::uint8_t>& value) = 0;
  virtual Serializer& WriteBytes(const EntryInfo& info, const SharedBytes& value) = 0;

  // What has been written, from a serializer that produces bytes; empty from any other.
  virtual void GetData(std::vector<std::uint8_t>& data) = 0;
  virtual SharedBytes GetBuffer() = 0;

  // Describes the innermost open structure.
  virtual EntryInfo GetCurrentInfo() = 0;

  // Come in pairs: see StructureWriteScope.
  virtual Serializer& BeginStructure(const EntryInfo& info) = 0;
  virtual Serializer& EndStructure(const EntryInfo& info) = 0;

  // A pointer kept for the caller and never followed; null at first.
  virtual void SetContext(void* context) = 0;
  virtual void* GetContext() = 0;
};

}  // namespace Serialization
