#pragma once

#include <cstdint>

#include "por/model/unit.h"

namespace Por {
namespace Construction {

// Makes units that live in memory. It has no state: any instance serves any number of threads.
class InMemoryUnitFactory : public UnitFactory {
 public:
  UnitPtr CreateNil() override;
  UnitPtr CreateBoolean(bool value) override;
  UnitPtr CreateByte(std::uint8_t value) override;
  UnitPtr CreateSByte(std::int8_t value) override;
  UnitPtr CreateWord(std::uint16_t value) override;
  UnitPtr CreateSWord(std::int16_t value) override;
  UnitPtr CreateDWord(std::uint32_t value) override;
  UnitPtr CreateSDWord(std::int32_t value) override;
  UnitPtr CreateQWord(std::uint64_t value) override;
  UnitPtr CreateSQWord(std::int64_t value) override;
  UnitPtr CreateDouble(double value) override;
  UnitPtr CreateBlob(const Blob& value) override;
  UnitPtr CreateGuid(const Common::Guid& value) override;
  UnitPtr CreateString(const Common::String& value) override;
  // The unit shares no record with `value`, so it does not depend on the library that raised the error.
  UnitPtr CreateError(const Common::Error& value) override;
  UnitPtr CreateArray() override;
  UnitPtr CreateComposite() override;
  TraitPtr CreateTrait(const NameKey& name, UnitPtr value) override;
  PropertyPtr CreateProperty(const NameKey& name, UnitPtr value) override;
};

}  // namespace Construction

// The shared in-memory factory, borrowed and never null.
Construction::UnitFactory* GetInMemoryUnitFactory();

}  // namespace Por
