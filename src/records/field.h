#pragma once

#include <span>

#include "common/text/string.h"
#include "por/build/unit_builder_handle.h"
#include "por/model/name_key.h"
#include "records/serialization/unit_conversion.h"

namespace Records {

using Builder = Por::Util::UnitBuilderHandle;

struct FieldTrait {
  Por::NameKey name;
  const char16_t* text = nullptr;  // Null gives a nil value.
};

// One property of a record class.
struct Field {
  Por::NameKey name;
  Builder (*writeDefault)(Builder);  // From FieldVocabulary. It fixes the kind of the property.
  FieldTrait traits[2] = {};         // Besides "Nil". Those without a name are unused.
};

// The words in which a record class states its fields.
struct FieldVocabulary {
  static constexpr FieldTrait Flag(const auto& name) { return {name}; }
  static constexpr FieldTrait Text(const auto& name, const char16_t* text) { return {name, text}; }

  // What a field holds until it is set: the empty value of its kind.
  static Builder Nil(Builder builder);
  static Builder Boolean(Builder builder);
  static Builder DWord(Builder builder);
  static Builder QWord(Builder builder);
  static Builder SQWord(Builder builder);
  static Builder Double(Builder builder);
  static Builder Blob(Builder builder);
  static Builder Guid(Builder builder);
  static Builder String(Builder builder);
  static Builder Error(Builder builder);
  static Builder Array(Builder builder);
  static Builder Composite(Builder builder);

  // The unit of a fresh record of another class.
  template <typename Class>
  static Builder Nested(Builder builder) {
    return Class::BuildUnit(builder.BeginComposite());
  }

  // The unit of a newly made plain structure.
  template <::Serialization::DescribedClass Structure>
  static Builder Serialized(Builder builder) {
    return builder.Append(*Por::Serialization::SerializeToUnit(Structure(), builder.GetFactory()));
  }
};

// Writes what one class adds to a record into the open composite: a trait "Is" for the type name and for `alsoIs`
// unless that is empty, and every field with the trait "Nil".
Builder WriteClass(Builder builder, Common::StringView typeName, Common::StringView alsoIs,
                   std::span<const Field> fields);

}  // namespace Records
