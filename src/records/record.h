#pragma once

#include <span>
#include <utility>

#include "por/memory/in_memory_unit_factory.h"
#include "por/object/static_instance.h"
#include "records/record_base.h"

namespace Records {

// Gives a record class its constructors, its builder function and its default unit. The class states only its data:
//
//   class StepDescription : public Records::Record<StepDescription> {
//    public:
//     using Record::Record;
//
//     static constexpr Common::StringView TypeName = u"Vorel::Dto::StepDescription";
//     static constexpr Field Fields[] = {{"StepIndex", DWord}, {"StepsCount", DWord}};
//   };
//
// Fields may be left out, and AlsoIs may name a second type that the record counts as. A new class is also entered in
// registration.cpp. See Por::BaseObject for how copies share their unit, and RecordBase for accessors.
template <typename Class, typename Base = RecordBase>
class Record : public Base {
 public:
  // These hide the data of the base class, which that class's own builder function writes.
  static void TypeName() = delete;
  static constexpr Common::StringView AlsoIs{};
  static constexpr std::span<const Field> Fields{};

  // Has no unit until another record is assigned to it.
  Record() { this->SetDefaultValueCallback(&GetDefaultUnit); }

  // Shares the unit of `data` without looking at it: what it lacks shows when an accessor is used.
  explicit Record(const Por::BaseObjectData& data) : Base(data) { this->SetDefaultValueCallback(&GetDefaultUnit); }

  // Builds a fresh unit, with every property unset. Both are borrowed; a null handler stands for the throwing one.
  explicit Record(Por::Construction::UnitFactory* factory, const Por::ErrorHandler* handler = nullptr)
      : Record(Por::BaseObjectData(BuildRecordUnit(&BuildUnit, factory), factory, handler)) {}

  // Writes the traits and properties of the class and its bases into the open composite, and leaves that open.
  static Builder BuildUnit(Builder builder) {
    return WriteClass(Base::BuildUnit(std::move(builder)), Class::TypeName, Class::AlsoIs, Class::Fields);
  }

  static Por::UnitPtr MakeDefaultUnit() { return BuildRecordUnit(&BuildUnit, Por::GetInMemoryUnitFactory()); }

  // Built on first use and shared by all threads.
  static const Por::View::Unit* GetDefaultUnit() {
    static Por::Util::StaticInstance instance(&MakeDefaultUnit);
    return instance.Get();
  }

  const Por::View::Unit* DefaultValue() const override { return GetDefaultUnit(); }
};

}  // namespace Records
