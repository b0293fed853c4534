#pragma once

#include <memory>
#include <type_traits>

#include "por/access/properties.h"
#include "por/model/typed_value.h"
#include "por/object/dynamic_constructors.h"
#include "por/object/plain_object.h"
#include "records/field.h"

namespace Records {

// A composite filled by the builder function of a record class.
Por::UnitPtr BuildRecordUnit(Por::DynamicConstructor build, Por::Construction::UnitFactory* factory);

// What the accessors of all records are made of.
//
// Every accessor but IsSet first removes the trait "Nil", so a property counts as set once it has been read, even when
// the read fails. A getter tells the record's error handler what is wrong with the property and, if that returns,
// gives an empty result. A record without a unit or without a factory throws Por::Errors::Missing.
class RecordBase : public Por::BaseObject, protected FieldVocabulary {
 public:
  using Por::BaseObject::BaseObject;

  static Builder BuildUnit(Builder builder) { return builder; }

 protected:
  using Field = Records::Field;

  bool IsSet(const Por::NameKey& name) const;

  template <Por::PlainType T>
  T GetValue(const Por::NameKey& name) const {
    const T empty{};
    const Por::View::Unit* const unit = FindForReading(name);
    if (unit == nullptr) {
      return empty;
    }
    return Por::Util::GetUnitValue<T>(*unit, Por::Util::TypeMismatchHandlers::ReportError<T>{Handler(), name, empty});
  }

  // For a type that goes through Deserialize, see serialization/unit_conversion.h.
  template <typename Value>
  Value GetSerialized(const Por::NameKey& name) const {
    return Convert(name, [](const Por::View::Unit& unit, Por::Construction::UnitFactory& factory) {
      Value value;
      Por::Serialization::DeserializeFromUnit(unit, value, &factory);
      return value;
    });
  }

  std::shared_ptr<Por::Construction::Unit> GetUnitCopy(const Por::NameKey& name) const;

  // A record over the property itself, which shares this record's tree. The empty result is a fresh one.
  template <typename Class>
  Class GetSubRecord(const Por::NameKey& name) const {
    Por::Construction::Unit* const unit = FindForReading(name);
    return unit != nullptr ? Class(Por::BaseObjectData(Root(), unit, &Factory(), &Handler())) : Class(&Factory());
  }

  // Changes the unit of the property in place, so a value of another kind throws. A missing property is added.
  template <Por::PlainType T>
  void SetValue(const Por::NameKey& name, const T& value) {
    if (Por::Construction::Unit* const unit = MarkAsSet(name)) {
      Por::Util::SetUnitValue(*unit, value);
    } else {
      Por::Util::AddProperty(Branch(), name, Factory().Create(value), Factory());
    }
  }

  // Replaces the unit of the property, whatever its kind, and keeps its traits. A failure leaves the old value.
  template <typename Value>
  void SetSerialized(const Por::NameKey& name, const Value& value) {
    MarkAsSet(name);
    Por::Serialization::SerializeToProperty(value, Branch(), name, &Factory());
  }

 private:
  // Both give the unit of the property, or null when there is none. The second also reports that.
  Por::Construction::Unit* MarkAsSet(const Por::NameKey& name) const;
  Por::Construction::Unit* FindForReading(const Por::NameKey& name) const;

  // What `convert` makes of the property. An error that it throws goes to the handler.
  template <typename Conversion,
            typename Result = std::invoke_result_t<Conversion, const Por::View::Unit&, Por::Construction::UnitFactory&>>
  Result Convert(const Por::NameKey& name, Conversion convert) const {
    if (const Por::View::Unit* const unit = FindForReading(name)) {
      try {
        return convert(*unit, Factory());
      } catch (const Common::Error& error) {
        Handler().PropertyProcessingError(name, error);
      }
    }
    return {};
  }
};

}  // namespace Records
