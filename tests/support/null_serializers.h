/*
 * Implements the two serialization interfaces with empty operations, so that a test double can
 * derive from one and override only what it looks at. Writes drop their value, and reads supply
 * none and report no error. The two classes share no state, so nothing written to one can be read
 * from the other.
 */
#pragma once

#include "por/serialize/deserializer.h"
#include "por/serialize/serializer.h"

// Bases for serializers and deserializers that know nothing of units. Every operation does nothing until overridden.
namespace Testing {

class NullSerializer : public Serialization::Serializer {
 public:
  using EntryInfo = Serialization::EntryInfo;

  // Returning *this keeps a chain of calls on the same object, so the next call still reaches an
  // override in the derived class.
  Serializer& WriteBool(const EntryInfo&, bool) override { return *this; }
  Serializer& WriteBlob(const EntryInfo&, const std::vector<std::uint8_t>&) override { return *this; }
  Serializer& WriteUInt8(const EntryInfo&, std::uint8_t) override { return *this; }
  Serializer& WriteGuid(const EntryInfo&, const Common::Guid&) override { return *this; }
  Serializer& WriteError(const EntryInfo&, const Common::Error&) override { return *this; }
  Serializer& WriteString(const EntryInfo&, const Common::String&) override { return *this; }
  Serializer& WriteUInt32(const EntryInfo&, std::uint32_t) override { return *this; }
  Serializer& WriteDouble(const EntryInfo&, double) override { return *this; }
  Serializer& WriteUInt64(const EntryInfo&, std::uint64_t) override { return *this; }
  Serializer& WriteInt32(const EntryInfo&, std::int32_t) override { return *this; }
  Serializer& WriteInt64(const EntryInfo&, std::int64_t) override { return *this; }
  Serializer& WriteText(const EntryInfo&, const char*) override { return *this; }
  Serializer& WriteInt16(const EntryInfo&, std::int16_t) override { return *this; }
  Serializer& WriteUInt16(const EntryInfo&, std::uint16_t) override { return *this; }
  Serializer& WriteBytes(const EntryInfo&, const Serialization::SharedBytes&) override { return *this; }
  // The caller's vector is not cleared, so one that is reused keeps its old content.
  void GetData(std::vector<std::uint8_t>&) override {}
  Serialization::SharedBytes GetBuffer() override { return {}; }
  EntryInfo GetCurrentInfo() override { return {}; }
  // Nesting is not tracked, so a missing or surplus EndStructure() goes unnoticed.
  Serializer& BeginStructure(const EntryInfo&) override { return *this; }
  Serializer& EndStructure(const EntryInfo&) override { return *this; }
  // The pointer is dropped: GetContext() returns null even after this call.
  void SetContext(void*) override {}
  void* GetContext() override { return nullptr; }
};

class NullDeserializer : public Serialization::Deserializer {
 public:
  using EntryInfo = Serialization::EntryInfo;

  // The argument keeps the value it came with, here as in the other reads, so a caller has to
  // initialize it first: a true stays true.
  void ReadBool(const EntryInfo&, bool&) override {}
  void ReadUInt8(const EntryInfo&, std::uint8_t&) override {}
  void ReadGuid(const EntryInfo&, Common::Guid&) override {}
  void ReadError(const EntryInfo&, Common::Error&) override {}
  void ReadString(const EntryInfo&, Common::String&) override {}
  void ReadUInt32(const EntryInfo&, std::uint32_t&) override {}
  void ReadDouble(const EntryInfo&, double&) override {}
  void ReadUInt64(const EntryInfo&, std::uint64_t&) override {}
  void ReadInt32(const EntryInfo&, std::int32_t&) override {}
  void ReadInt64(const EntryInfo&, std::int64_t&) override {}
  void ReadText(const EntryInfo&, std::string&) override {}
  void ReadInt16(const EntryInfo&, std::int16_t&) override {}
  void ReadUInt16(const EntryInfo&, std::uint16_t&) override {}
  void ReadBlob(const EntryInfo&, std::vector<std::uint8_t>&) override {}
  void ReadBytes(const EntryInfo&, Serialization::SharedBytes&) override {}
  // Gives the same default value each time, so a loop that waits for some other entry needs an
  // override to end.
  EntryInfo GetNextInfo() override { return {}; }
  void BeginStructure(const EntryInfo&) override {}
  void EndStructure(const EntryInfo&) override {}
  std::uint64_t GetSubjectVersion() override { return 0; }
};

}  // namespace Testing
