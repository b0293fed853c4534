#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/error/error.h"
#include "common/runtime/dynamic_caster.h"
#include "common/system/guid.h"
#include "common/text/string.h"
#include "por/serialize/entry_info.h"
#include "por/serialize/shared_bytes.h"

namespace Serialization {

// Gives back what a Serializer took, asked for by the same names. A read replaces `value`, or throws Common::Error and
// leaves it alone. One thread uses it at a time.
class Deserializer : public Common::DynamicCasterImpl {
 public:
  virtual void ReadBool(const EntryInfo& info, bool& value) = 0;
  virtual void ReadUInt8(const EntryInfo& info, std::uint8_t& value) = 0;
  virtual void ReadGuid(const EntryInfo& info, Common::Guid& value) = 0;
  virtual void ReadError(const EntryInfo& info, Common::Error& value) = 0;
  virtual void ReadString(const EntryInfo& info, Common::String& value) = 0;
  virtual void ReadUInt32(const EntryInfo& info, std::uint32_t& value) = 0;
  virtual void ReadDouble(const EntryInfo& info, double& value) = 0;
  virtual void ReadUInt64(const EntryInfo& info, std::uint64_t& value) = 0;
  virtual void ReadInt32(const EntryInfo& info, std::int32_t& value) = 0;
  virtual void ReadInt64(const EntryInfo& info, std::int64_t& value) = 0;
  virtual void ReadText(const EntryInfo& info, std::string& value) = 0;  // UTF-8.
  virtual void ReadInt16(const EntryInfo& info, std::int16_t& value) = 0;
  virtual void ReadUInt16(const EntryInfo& info, std::uint16_t& value) = 0;
  virtual void ReadBlob(const EntryInfo& info, std::vector<std::uint8_t>& value) = 0;
  virtual void ReadBytes(const EntryInfo& info, SharedBytes& value) = 0;

  // Names::Item while the open container has elements left; then Names::ClassId, once, for a polymorphic object; else
  // the description of the innermost open structure.
  virtual EntryInfo GetNextInfo() = 0;

  // Come in pairs: see StructureReadScope.
  virtual void BeginStructure(const EntryInfo& info) = 0;
  virtual void EndStructure(const EntryInfo& info) = 0;

  // The class version with which the innermost open structure was written.
  virtual std::uint64_t GetSubjectVersion() = 0;
};

}  // namespace Serialization
