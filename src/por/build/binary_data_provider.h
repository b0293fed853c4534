#pragma once

#include <cstddef>
#include <cstdint>

#include "por/build/unit_walker.h"

namespace Por::Util {

// Receives the bytes of a walk route, run by run.
class BinaryDataConsumer : public Common::NonCopyable {
 public:
  virtual void Write(const std::uint8_t* bytes, std::uint32_t count) = 0;
};

// Writes each event of a walk as bytes (walk_route_format.h) to a consumer, which it borrows. A blob or a text too long
// for a 32-bit count throws std::length_error.
class BinaryDataProvider final : public UnitWalker {
 public:
  explicit BinaryDataProvider(BinaryDataConsumer& consumer) : consumer_(consumer) {}

  void BeginUnit() override;
  void End() override;
  void Property(const NameKey& name) override;
  void Trait(const NameKey& name) override;

  void Nil() override;
  void Boolean(bool value) override;
  void Byte(std::uint8_t value) override;
  void SByte(std::int8_t value) override;
  void Word(std::uint16_t value) override;
  void SWord(std::int16_t value) override;
  void DWord(std::uint32_t value) override;
  void SDWord(std::int32_t value) override;
  void QWord(std::uint64_t value) override;
  void SQWord(std::int64_t value) override;
  void Double(double value) override;
  void Blob(const std::vector<std::uint8_t>& value) override;
  void Guid(const Common::Guid& value) override;
  void String(const Common::String& value) override;
  void Error(const Common::Error& value) override;
  void BeginArray() override;
  void BeginComposite() override;

 private:
  void WriteName(const NameKey& name);

  BinaryDataConsumer& consumer_;
  Common::String name_;  // Kept between names for its capacity.
};

}  // namespace Por::Util
