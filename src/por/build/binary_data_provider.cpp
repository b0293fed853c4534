/*
 * Writes a walk over a unit tree as bytes to a consumer, in the order of the calls. Structure
 * calls write a marker byte, and values a kind byte followed by nothing, by a payload of fixed
 * size, or by a byte count and that many bytes. No nesting is tracked here, so the caller's order
 * alone gives the stream its structure.
 */
#include "por/build/binary_data_provider.h"

#include <cstring>
#include <limits>
#include <span>
#include <stdexcept>

#include "common/error/error_blob.h"
#include "common/text/utf.h"
#include "por/build/walk_route_format.h"
#include "por/model/value_type_index.h"

namespace Por::Util {
namespace {

using WalkRoute::Count;

void WriteByte(BinaryDataConsumer& consumer, std::uint8_t byte) {
  consumer.Write(&byte, 1);
}

template <typename Payload>
void WriteFixed(BinaryDataConsumer& consumer, const Payload& payload, ValueTypeIndex kind = KindOfType<Payload>) {
  // Kind and payload go out in a single Write, the payload in the machine's own byte order: a
  // DWord of 1 on a little-endian machine is the kind byte, then 01 00 00 00.
  std::uint8_t bytes[1 + sizeof payload] = {WalkRoute::KindByte(kind)};
  std::memcpy(bytes + 1, &payload, sizeof payload);
  consumer.Write(bytes, sizeof bytes);
}

template <typename Sequence>
void WriteCounted(BinaryDataConsumer& consumer, const Sequence& sequence, ValueTypeIndex kind = KindOfType<Sequence>) {
  // Counts bytes, not elements: a string of three UTF-16 units gives 6.
  const std::size_t size = std::span(sequence).size_bytes();
  // Checked before anything of the value is written, as the cast below would cut off a larger
  // size.
  if (size > std::numeric_limits<Count>::max()) {
    throw std::length_error("A value is too long for a walk route");
  }
  const auto count = static_cast<Count>(size);
  // The kind is passed on because the default would be that of the count's own integer type.
  WriteFixed(consumer, count, kind);
  // An empty value ends with its count, and its data pointer, which may be null, is not used.
  if (count != 0) {
    consumer.Write(reinterpret_cast<const std::uint8_t*>(sequence.data()), count);
  }
}

}  // namespace

void BinaryDataProvider::BeginUnit() {
  WriteByte(consumer_, WalkRoute::BeginUnit);
}

void BinaryDataProvider::End() {
  WriteByte(consumer_, WalkRoute::End);
}

void BinaryDataProvider::Property(const NameKey& name) {
  WriteByte(consumer_, WalkRoute::Property);
  WriteName(name);
}

void BinaryDataProvider::Trait(const NameKey& name) {
  WriteByte(consumer_, WalkRoute::Trait);
  WriteName(name);
}

void BinaryDataProvider::Nil() {
  WriteByte(consumer_, WalkRoute::KindByte(ValueTypeIndex::Nil));
}

void BinaryDataProvider::Boolean(bool value) {
  WriteFixed(consumer_, value);
}

void BinaryDataProvider::Byte(std::uint8_t value) {
  WriteFixed(consumer_, value);
}

void BinaryDataProvider::SByte(std::int8_t value) {
  WriteFixed(consumer_, value);
}

void BinaryDataProvider::Word(std::uint16_t value) {
  WriteFixed(consumer_, value);
}

void BinaryDataProvider::SWord(std::int16_t value) {
  WriteFixed(consumer_, value);
}

void BinaryDataProvider::DWord(std::uint32_t value) {
  WriteFixed(consumer_, value);
}

void BinaryDataProvider::SDWord(std::int32_t value) {
  WriteFixed(consumer_, value);
}

void BinaryDataProvider::QWord(std::uint64_t value) {
  WriteFixed(consumer_, value);
}

void BinaryDataProvider::SQWord(std::int64_t value) {
  WriteFixed(consumer_, value);
}

void BinaryDataProvider::Double(double value) {
  WriteFixed(consumer_, value);
}

void BinaryDataProvider::Blob(const std::vector<std::uint8_t>& value) {
  WriteCounted(consumer_, value);
}

void BinaryDataProvider::Guid(const Common::Guid& value) {
  WriteFixed(consumer_, value);
}

void BinaryDataProvider::String(const Common::String& value) {
  WriteCounted(consumer_, value);
}

void BinaryDataProvider::Error(const Common::Error& value) {
  // The default kind would come from the type of the serialized bytes, so Error has to be named.
  WriteCounted(consumer_, Common::SerializeError(value), ValueTypeIndex::Error);
}

void BinaryDataProvider::BeginArray() {
  WriteByte(consumer_, WalkRoute::BeginArray);
}

void BinaryDataProvider::BeginComposite() {
  WriteByte(consumer_, WalkRoute::BeginComposite);
}

void BinaryDataProvider::WriteName(const NameKey& name) {
  // name_ is scratch space that each name overwrites. A name is written as a full string value
  // with its own kind byte, so "Is" has a count of 4.
  Common::ConvertUtf8ToUtf16(name_, name.GetName());
  String(name_);
}

}  // namespace Por::Util
